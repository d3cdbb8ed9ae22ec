#include "Classes/util/Singleton.h"

#include <vector>

namespace singleton {

namespace {

std::vector<void (*)()>& made() {
    static auto* list = new std::vector<void (*)()>;  // outlives every singleton
    return *list;
}

}  // namespace

void listMade(void (*drop)()) {
    made().push_back(drop);
}

void dropAll() {
    // A destructor that uses another singleton may make it again: that one is dropped too.
    while (!made().empty()) {
        void (*drop)() = made().back();
        made().pop_back();
        drop();
    }
}

}  // namespace singleton
