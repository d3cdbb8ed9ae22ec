/*
 * Gives the shared pointer its storage; it starts null, so test it before use.
 */
#include "helper/RecordAudioUtil.h"

RecordAudioUtil* RecordAudioUtil::instance = nullptr;
