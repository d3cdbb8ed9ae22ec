// What the game's tests set before the game first asks for it.
#pragma once

#include "Classes/util/Language.h"

/// The language that deviceLanguage() answers in the game's tests; English unless set.
extern Language testLanguage;
