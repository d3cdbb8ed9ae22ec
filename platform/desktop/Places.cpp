/*
 * Works out folders and the language from SDL and the environment, asking afresh on each call and
 * keeping no state.
 */
#include "platform/desktop/Places.h"

#include <SDL.h>

#include <cstdlib>

namespace desktop {

namespace fs = std::filesystem;

fs::path resourceDir() {
    // May be null; the working directory then stands in, and SDL_free accepts null.
    char* base = SDL_GetBasePath();  // the executable's folder, with a trailing slash
    fs::path bin = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    // Purely textual: /opt/game/bin/ gives /opt/game/res.
    return (bin / ".." / "res").lexically_normal();
}

fs::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as if unset.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "tumblewick";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "tumblewick";
}

namespace {

// A prefix test, so "zh-Hant" and "zh_CN.UTF-8" both count.
std::string languageOf(const std::string& tag) {
    return tag.rfind("zh", 0) == 0 ? "zh" : "en";
}

}  // namespace

std::string preferredLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Copied before the list is freed; a null language falls through to the environment.
        std::string first = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!first.empty()) {
            return languageOf(first);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return languageOf(value);
        }
    }
    return "en";
}

}  // namespace desktop
