#include "tools/bench/Table.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "Classes/GameApplication.h"
#include "Classes/GameRows.h"
#include "Classes/GameServices.h"
#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/support/GameEntry.h"
#include "tests/support/Harness.h"

namespace bench {

namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr int kIdleFrames = 240;
constexpr int kLoadingFrames = 60 * 20;
constexpr int kSwitchFrames = 10;
constexpr int kAfterRunFrames = 60 * 10;  // enough for the hero to fall and the round to end

double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Every thread of the process, the driver's own included.
double processMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Row {
    std::string name;
    std::vector<double> frames;  // ms
    int drawCalls = 0;           // the most in one frame
    double buildMs = 0;
    int drawn = 0;         // frames that reached the window
    double processMs = 0;  // processor time of all threads over the frames
};

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, size_t(std::lround(p * double(values.size() - 1))));
    return values[index];
}

SceneType sceneType() {
    return SceneManager::getInstance()->getSceneType();
}

class Bench {
public:
    explicit Bench(const TableOptions& options) : options_(options) { startAfresh(); }

    int run() {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        std::vector<int> types, stars;
        std::istringstream games(autoplay("--list"));
        for (int type = 0, star = 0; games >> type >> star;) {
            types.push_back(type);
            stars.push_back(star);
        }
        std::vector<std::string> scripts = findScripts(types);
        launch();
        measureIdle("first page");
        switchTo("home grid", [] { SceneManager::getInstance()->gotoScene(SceneType::Home); });
        for (size_t i = 0; i < types.size(); ++i) {
            playGame(types[i], stars[i], scripts[i]);
        }
        print();
        engine::setLogSink({});
        return 0;
    }

private:
    static harness::Options harnessOptions(const TableOptions& options) {
        harness::Options result;
        result.width = options.width;
        result.height = options.height;
        result.seed = options.seed;
        result.draw = true;
        return result;
    }

    /// One frame, timed and counted into the row.
    /// A frame that replaces the running scene builds the new one: it counts as the
    /// build of the next row, not as a frame of this one.
    double frame(Row& row) {
        engine::Scene* before = engine::director().runningScene();
        double start = now(), processStart = processMs();
        harness_->frames(1);
        bool drawn = options_.present && options_.present();
        double spent = now() - start;
        if (engine::director().runningScene() != before) {
            lastBuildMs_ = spent;
            return spent;
        }
        row.frames.push_back(spent);
        row.drawn += drawn;
        row.processMs += processMs() - processStart;
        row.drawCalls = std::max(row.drawCalls, harness_->activeDisplay().drawCalls());
        return spent;
    }

    double now() const { return options_.display ? wallMs() : threadMs(); }

    void launch() {
        Row loading{"loading", {}};
        double start = now();
        application_->launch();
        engine::seedRandom(options_.seed);
        double asking = now() - start;
        double clock = asking;
        for (int i = 0; i < kLoadingFrames && sceneType() != SceneType::FirstPage; ++i) {
            clock += std::max(kFrameMs, frame(loading));  // the display paces the frames
            if (i == 0) {
                loading.buildMs = asking + lastBuildMs_;  // asked at launch, built in the first frame
            }
        }
        launchMs_ = clock;
        rows_.push_back(loading);
    }

    /// The scene that was just switched to (or that the first of these frames switches to), idle.
    void measureIdle(const std::string& name) {
        Row row{name, {}};
        for (int i = 0; i < kIdleFrames; ++i) {
            frame(row);
        }
        row.buildMs = lastBuildMs_;
        rows_.push_back(row);
    }

    /// The frames that take the switch are the scene's build; then it runs idle.
    Row& beginSwitch(const std::string& name, const std::function<void()>& ask) {
        rows_.push_back({name, {}});
        Row& row = rows_.back();
        engine::Scene* before = engine::director().runningScene();
        double start = now();
        ask();
        double asking = now() - start;
        Row switching;
        for (int i = 0; i < kSwitchFrames && engine::director().runningScene() == before; ++i) {
            frame(switching);
        }
        row.buildMs = asking + lastBuildMs_;
        return row;
    }

    void switchTo(const std::string& name, const std::function<void()>& ask) {
        Row& row = beginSwitch(name, ask);
        for (int i = 0; i < kIdleFrames; ++i) {
            frame(row);
        }
    }

    /// Every game's winning run, searched for side by side on all cores before anything is timed,
    /// so that the searches neither slow the measured frames nor run one after another.
    std::vector<std::string> findScripts(const std::vector<int>& types) const {
        std::vector<std::string> scripts(types.size());
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
            workers.emplace_back([&] {
                for (size_t game; (game = next++) < types.size();) {
                    scripts[game] = autoplayScript(types[game]);
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        return scripts;
    }

    /// A new harness and application, as at the start of a process: the director reset, the
    /// game's singletons dropped, chance seeded, an empty store and the clock at its start.
    void startAfresh() {
        application_.reset();
        harness_.reset();
        harness_ = std::make_unique<harness::Harness>(harnessOptions(options_));
        application_ = std::make_unique<GameApplication>(options_.resourceRoot + "/res");
        if (options_.display) {
            engine::director().setDisplay(options_.display);
        }
    }

    /// Where drive's `game TYPE` starts from a new launch with the same seed, untimed: the
    /// loading passed and the home grid shown. The script was found from there.
    void startAtHome() {
        startAfresh();
        harness::launchPastLoading(*harness_, *application_, options_.seed);
        harness::switchTo(*harness_, SceneType::Home);
    }

    /// The running game's score, else the last round's, as drive's `state` reads it.
    static int score() {
        GameLayerBase* layer = GameLayerBase::instance;
        if (sceneType() == SceneType::Game && layer && layer->getScoreNode()) {
            return layer->getScoreNode()->getCurrentScore();
        }
        GlobalData* data = GlobalData::getInstance();
        return data->getGameScore(data->getGameType());
    }

    /// Each game runs from the state its script was found in, so that the script wins it.
    void playGame(int type, int stars, const std::string& script) {
        startAtHome();
        Row& row = beginSwitch(gameName(type), [type] {
            GlobalData::getInstance()->setGameType(static_cast<GameType>(type));
            UserData::getInstance()->setValue(UserDataType::LastGameType, type);
            SceneManager::getInstance()->gotoScene(SceneType::Game);
        });
        size_t game = rows_.size() - 1;
        play(script, row);
        checkScore(type, stars, rows_[game].name);
        for (int i = 0; i < kAfterRunFrames && sceneType() == SceneType::Game; ++i) {
            frame(rows_[game]);
        }
        if (sceneType() == SceneType::GameOver && !gameOverMeasured_) {
            gameOverMeasured_ = true;
            measureIdle("game over");
        }
        SceneManager::getInstance()->gotoScene(SceneType::Home);
        Row discard;
        for (int i = 0; i < kSwitchFrames; ++i) {
            frame(discard);
        }
    }

    /// Says on standard error when the script fell short of its stars: its row then timed a lost round.
    static void checkScore(int type, int stars, const std::string& name) {
        int reached = score();
        if (std::getenv("TW_BENCH_SCORES")) {
            std::fprintf(stderr, "bench: %s: score %d\n", name.c_str(), reached);
        }
        for (const GameRow& row : kGameRows) {
            if (toInt(row.type) == type && stars >= 1 && stars <= int(row.starScores.size()) &&
                reached < row.starScores[size_t(stars - 1)]) {
                std::fprintf(stderr, "bench: %s: the script reached %d of %d\n", name.c_str(), reached,
                             row.starScores[size_t(stars - 1)]);
            }
        }
    }

    /// The game's code and English title, as the registry gives them.
    static std::string gameName(int type) {
        for (const GameRow& row : kGameRows) {
            if (toInt(row.type) == type) {
                return std::string(row.code) + " " + std::string(row.title.english);
            }
        }
        return std::to_string(type);
    }

    std::string autoplayScript(int type) const {
        return autoplay(std::to_string(type) + " --seed " + std::to_string(options_.seed) + " --size " +
                        std::to_string(options_.width) + "x" + std::to_string(options_.height));
    }

    /// What autoplay prints with these arguments: the games it knows, or a winning script.
    std::string autoplay(const std::string& arguments) const {
        std::string command = options_.resourceRoot + "/bin/autoplay " + arguments + " 2>/dev/null";
        std::string script;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
                script.append(buffer, n);
            }
            pclose(pipe);
        }
        return script;
    }

    /// The touches and waits of a drive script; its `game` line has been played already.
    void play(const std::string& script, Row& row) {
        std::istringstream lines(script);
        std::string command;
        while (lines >> command) {
            float x = 0, y = 0;
            int frames = 0;
            if (command == "wait" && lines >> frames) {
                for (int i = 0; i < frames; ++i) {
                    frame(row);
                }
            } else if ((command == "down" || command == "up" || command == "move") && lines >> x >> y) {
                command == "down" ? harness_->down(x, y)
                : command == "up" ? harness_->up(x, y)
                                  : harness_->move(x, y);
            } else {
                std::getline(lines, command);
            }
        }
    }

    void print() const {
        bool window = bool(options_.present);
        std::printf("%-18s %9s %9s %9s %6s %9s %6s", "screen", "median", "p99", "worst", "draws", "build",
                    "fps");
        std::printf(window ? " %11s %7s\n" : "\n", "drawn", "cpu/s");
        for (const Row& row : rows_) {
            double total = 0;
            for (double ms : row.frames) {
                total += ms;
            }
            double fps = total > 0 ? 1000 * double(row.frames.size()) / total : 0;
            std::printf("%-18s %7.3fms %7.3fms %7.3fms %6d %7.2fms %6.0f", row.name.c_str(),
                        percentile(row.frames, 0.5), percentile(row.frames, 0.99), percentile(row.frames, 1),
                        row.drawCalls, row.buildMs, fps);
            if (window) {
                // A second of play is 60 frames: the share of one processor that it would take.
                double seconds = double(row.frames.size()) / 60;
                std::printf(" %5d/%-5zu %6.1f%%\n", row.drawn, row.frames.size(),
                            seconds > 0 ? row.processMs / seconds / 10 : 0);
            } else {
                std::printf("\n");
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("launch to first page %.0f ms\npeak memory %.1f MB\n", launchMs_,
                    double(usage.ru_maxrss) / 1024);
    }

    TableOptions options_;
    std::unique_ptr<harness::Harness> harness_;
    GameServices services_;
    std::unique_ptr<GameApplication> application_;
    std::deque<Row> rows_;
    double launchMs_ = 0;
    double lastBuildMs_ = 0;
    bool gameOverMeasured_ = false;
};

}  // namespace

int printTable(const TableOptions& options) {
    return Bench(options).run();
}

}  // namespace bench
