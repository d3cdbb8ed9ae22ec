// The device language that the bridge's tests answer; English unless a test sets it.
#pragma once

#include "Classes/util/Language.h"

extern Language testLanguage;
