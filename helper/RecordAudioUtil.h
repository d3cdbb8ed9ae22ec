// A voice recorder's data holder that this build never creates: it keeps one number, which
// clearData forgets.
#pragma once

#include <cstdint>

class RecordAudioUtil {
public:
    static RecordAudioUtil* instance;  // never set in this build

    void clearData() { data_ = 0; }

private:
    int32_t data_ = 0;
};
