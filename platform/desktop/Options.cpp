/*
 * Turns the command line into an Options value or an exit status. The --size text goes through
 * readSize, which runs as the option's validator and writes both sides into the same Options that
 * parseOptions returns. A refused value surfaces as a CLI11 parse error, handled together with the
 * help and version exits.
 */
#include "platform/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace desktop {

namespace {

constexpr int kMinSide = 100, kMaxSide = 10000;

// "WxH" with both sides in a sensible range, or an empty message.
std::string readSize(const std::string& text, Options* options) {
    int width = 0, height = 0, end = 0;
    bool digitsOnly = text.find_first_not_of("0123456789x") == std::string::npos;
    // The character test refuses the signs and spaces that %d would accept. %n then catches
    // leftovers: "540x960x2" stops at 7 of 9 characters.
    if (!digitsOnly || std::sscanf(text.c_str(), "%6dx%6d%n", &width, &height, &end) != 2 ||
        end != int(text.size())) {
        return "expected WIDTHxHEIGHT, such as 540x960";
    }
    options->width = width;
    options->height = height;
    bool fits = options->width >= kMinSide && options->height >= kMinSide && options->width <= kMaxSide &&
                options->height <= kMaxSide;
    return fits ? "" : "each side must be between 100 and 10000";
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, int* status) {
    Options options;
    CLI::App app{"Tumblewick: thirty-six small games and one hero.", "tumblewick"};
    app.set_version_flag("--version", "tumblewick " TW_VERSION);
    app.add_option("--size", "window size in screen units, such as 540x960")
        ->type_name("WxH")
        ->check([&options](const std::string& text) { return readSize(text, &options); });
    app.add_option("--data-dir", options.dataDir,
                   "folder of the saved game (default: the user's data folder)")
        ->type_name("DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too, with exit code 0; other codes are bad input
        // and become status 2.
        if (e.get_exit_code() == 0) {
            *status = app.exit(e);  // the help or version text
        } else {
            std::fprintf(stderr, "tumblewick: %s (see tumblewick --help)\n", e.what());
            *status = 2;
        }
        return std::nullopt;
    }
    return options;
}

}  // namespace desktop
