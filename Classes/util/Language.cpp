/*
 * Asks the engine anew on each call and keeps no copy.
 */
#include "Classes/util/Language.h"

Language deviceLanguage() {
    return engine::director().language();
}
