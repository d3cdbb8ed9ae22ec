/*
 * Answers the device's language from a global that tests may set.
 */
#include "tests/bridge/TestLanguage.h"

Language testLanguage = Language::English;

Language deviceLanguage() {
    return testLanguage;
}
