// drive [--seed N] [--size WxH] [--lang en|zh] [--data-dir DIR] < script
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "tools/drive/Driver.h"

namespace {

/// The resources: res/ beside the folder of the program, wherever it is run from.
std::string resourceRoot() {
    std::error_code error;
    // The error code overload does not throw; if the link cannot be read, "res" is taken relative
    // to the working directory. Otherwise /a/bin/drive leads to /a/res.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("res") : (exe.parent_path().parent_path() / "res").string();
}

// Accepts sides from 1 to 8192. The eof test refuses anything after the height, so "540x960p"
// fails. On failure the options may already hold part of the input.
bool parseSize(const std::string& text, drive::Options& options) {
    char x = 0;
    std::istringstream in(text);
    return in >> options.width >> x >> options.height && x == 'x' && in.eof() && options.width > 0 &&
           options.height > 0 && options.width <= 8192 && options.height <= 8192;
}

// Bad options and help requests return from inside CLI11_PARSE, a bad size returns 2, and
// otherwise the driver's result becomes the exit status.
int run(int argc, char** argv) {
    CLI::App app("drive: runs the whole game frame by frame from a script on standard input");
    drive::Options options;
    std::string size = "540x960", language = "en";
    app.add_option("--seed", options.seed, "seed of chance (1)");
    app.add_option("--size", size, "window size in pixels (540x960)");
    app.add_option("--lang", language, "en or zh")->check(CLI::IsMember({"en", "zh"}));
    app.add_option("--data-dir", options.dataDir, "keep the store in this folder (default: in memory)");
    CLI11_PARSE(app, argc, argv);
    if (!parseSize(size, options)) {
        std::cerr << "drive: --size wants WIDTHxHEIGHT, such as 540x960\n";
        return 2;
    }
    // The IsMember check has left only "en" and "zh", so whatever is not "zh" is English.
    options.language = language == "zh" ? engine::Language::Chinese : engine::Language::English;
    options.resourceRoot = resourceRoot();
    drive::Driver driver(options);
    return driver.run(std::cin, std::cout);
}

}  // namespace

// Standard exceptions from setup or the script end as one line on standard error and status 1.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
