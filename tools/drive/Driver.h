// drive: the whole game in the headless harness, run by a script of one command a line.
// Each query prints one line of JSON; a bad command ends the run with status 2.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameApplication.h"
#include "Classes/GameServices.h"
#include "engine/io/SqliteStore.h"
#include "tests/support/Harness.h"
#include "tools/drive/Camera.h"
#include "tools/drive/Journal.h"

namespace drive {

struct Options {
    long seed = 1;
    int width = 540, height = 960;
    engine::Language language = engine::Language::English;
    std::string dataDir;       // empty: a store in memory, the game's files in a folder of the run
    std::string resourceRoot;  // the folder of the resources
};

class Driver {
public:
    explicit Driver(const Options& options);
    ~Driver();

    /// Runs the script to its end; the exit status.
    int run(std::istream& in, std::ostream& out);

    using Words = std::vector<std::string>;

private:
    struct Command;
    static const Command* find(const std::string& name);
    bool execute(const Words& words);
    void print(const nlohmann::json& line);

    bool wait(const Words& words);
    bool touch(const Words& words);
    bool tap(const Words& words);
    bool key(const Words& words);
    bool game(const Words& words);
    bool set(const Words& words);
    bool host(const Words& words);
    bool state(const Words& words);
    bool tree(const Words& words);
    bool log(const Words& words);
    bool store(const Words& words);
    bool shot(const Words& words);
    bool prop(const Words& words);
    bool scene(const Words& words);
    bool show(const Words& words);

    void finishLoading();
    void runUntilSceneChanges();

    Options options_;
    std::unique_ptr<Camera> camera_;  // outlives the harness, whose textures it may hold
    std::string cameraError_;
    harness::Harness harness_;
    Journal journal_;
    JournalAudio audio_;
    JournalHost host_;
    std::unique_ptr<engine::SqliteStore> store_;
    std::string scratch_;  // the game's files when no data folder is given, removed at the end
    GameServices services_;
    GameApplication application_;
    std::ostream* out_ = nullptr;
    int failure_ = 0;  // the exit status of a command that could not be carried out
};

}  // namespace drive
