/*
 * Runs a script against the game: each line is split into words, looked up in a table, checked for
 * its number of arguments and passed to a member function. The constructor puts the driver's
 * audio, host, log sink and, with a data folder, its store into the engine's global slots, and
 * only then launches the application. The destructor empties those slots while the members they
 * point to still live. A handler returns false for a malformed command and sets the failure status
 * for one that could not be carried out.
 */
#include "tools/drive/Driver.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "Classes/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/EventDispatcher.h"
#include "tools/drive/Parse.h"

namespace drive {

// Both limits are inclusive and leave out the command word itself.
struct Driver::Command {
    size_t minArgs, maxArgs;
    bool (Driver::*run)(const Words&);
};

namespace {

harness::Options harnessOptions(const Options& options) {
    harness::Options result;
    result.width = options.width;
    result.height = options.height;
    result.seed = options.seed;
    result.language = options.language;
    return result;
}

/// A new empty folder for one run's files.
std::string scratchFolder() {
    std::error_code error;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path(error) / ("drive-" + std::to_string(getpid()));
    // An earlier process with the same id may have left a folder behind, so it is cleared first.
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    return folder.string();
}

}  // namespace

// Members are built in the order of their declaration: the journal before the audio and host that
// write to it, the scratch folder before the services that use it.
Driver::Driver(const Options& options)
    : options_(options),
      harness_(harnessOptions(options)),
      audio_(journal_),
      host_(journal_),
      scratch_(options.dataDir.empty() ? scratchFolder() : std::string()),
      services_(options.dataDir.empty() ? scratch_ : options.dataDir),
      application_(options.resourceRoot) {
    // Textures go to the real renderer from the start, so that a shot can draw any frame.
    camera_ = Camera::open(options.width, options.height, &cameraError_);
    // A missing camera does not stop the run; the reason is kept in cameraError_.
    if (camera_) {
        engine::director().setDisplay(&camera_->display());
    }
    engine::AudioEngine::instance().setBackend(&audio_);
    engine::setHost(&host_);
    if (!options.dataDir.empty()) {
        store_ = std::make_unique<engine::SqliteStore>(options.dataDir);
        engine::setKeyValueStore(store_.get());
    }
    // The sink captures this driver, so it must be taken out before the driver dies. Errors go to
    // the journal as well as to standard error.
    engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
        std::cerr << line << '\n';
        if (level == engine::LogLevel::Error) {
            journal_.add("error", line);
        }
    });
    // Launched last, so that sounds, host calls and errors during the launch are already recorded.
    application_.launch();
    // The application seeds chance from the clock; a run is repeatable by its seed alone.
    engine::seedRandom(options.seed);
}

Driver::~Driver() {
    // A finger still down ends now, while the audio and host that the game answers with live.
    engine::director().events().cutOffTouches();
    engine::AudioEngine::instance().setBackend(nullptr);
    engine::setLogSink({});
    engine::setKeyValueStore(nullptr);
    engine::setHost(nullptr);
    // The name is empty when the caller gave a data folder, so that folder is never deleted here.
    if (!scratch_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }
}

// Names that share a handler are told apart there by the first word. The table is never changed
// once built, so the returned pointer stays valid.
const Driver::Command* Driver::find(const std::string& name) {
    static const std::map<std::string, Command> commands = {
        {"wait", {1, 1, &Driver::wait}},      {"down", {2, 3, &Driver::touch}},
        {"move", {2, 3, &Driver::touch}},     {"up", {2, 3, &Driver::touch}},
        {"tap", {2, 2, &Driver::tap}},        {"back", {0, 0, &Driver::key}},
        {"background", {0, 0, &Driver::key}}, {"foreground", {0, 0, &Driver::key}},
        {"game", {1, 1, &Driver::game}},      {"set", {2, 2, &Driver::set}},
        {"host", {1, 99, &Driver::host}},     {"state", {0, 0, &Driver::state}},
        {"tree", {0, 0, &Driver::tree}},      {"log", {0, 0, &Driver::log}},
        {"store", {0, 0, &Driver::store}},    {"shot", {1, 2, &Driver::shot}},
        {"prop", {1, 1, &Driver::prop}},      {"scene", {1, 1, &Driver::scene}},
        {"show", {1, 1, &Driver::show}},
    };
    auto found = commands.find(name);
    return found == commands.end() ? nullptr : &found->second;
}

int Driver::run(std::istream& in, std::ostream& out) {
    out_ = &out;
    std::string line;
    // Blank lines and comments are counted too, so the number reported is that of the line in the
    // script.
    for (int number = 1; std::getline(in, line); ++number) {
        Words words = splitWords(line);
        if (words.empty() || words[0].starts_with('#')) {
            continue;
        }
        if (!execute(words)) {
            std::cerr << "drive: line " << number << ": bad command: " << line << '\n';
            return 2;
        }
        if (failure_) {
            return failure_;
        }
    }
    return 0;
}

bool Driver::execute(const Words& words) {
    const Command* command = find(words[0]);
    // Cannot wrap below zero, since run() passes over lines without words.
    size_t args = words.size() - 1;
    // The order matters: the lookup is tested before its limits are read, and the count before the
    // handler indexes its words. "down 10 20" has two arguments, within 2 to 3.
    return command && args >= command->minArgs && args <= command->maxArgs && (this->*command->run)(words);
}

void Driver::print(const nlohmann::json& line) {
    *out_ << line.dump() << std::endl;  // flushed: a script may read as it goes
}

}  // namespace drive
