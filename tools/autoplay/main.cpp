// autoplay TYPE [--stars N] [--seed N] [--size WxH]: prints a drive script that wins N stars.
// autoplay --monkey FRAMES [--seed N]: prints a script of random input.
// autoplay --monkey-games: prints every GameType that the monkey changes to.
// autoplay TYPE --score [--stars N]: prints the score that N stars need.
// autoplay --list: prints "TYPE STARS" for every game that the tests must win.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "Classes/GameRows.h"
#include "tools/autoplay/Monkey.h"
#include "tools/autoplay/Search.h"

namespace {

std::string resourceRoot() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("res") : (exe.parent_path().parent_path() / "res").string();
}

bool parseSize(const std::string& text, autoplay::SessionOptions& options) {
    char x = 0;
    std::istringstream in(text);
    return in >> options.width >> x >> options.height && x == 'x' && in.eof() && options.width > 0 &&
           options.height > 0;
}

/// The score for that many stars, or -1.
int starScore(int type, int stars) {
    for (const GameRow& row : kGameRows) {
        if (toInt(row.type) == type && stars >= 1 && stars <= int(row.starScores.size())) {
            return row.starScores[size_t(stars - 1)];
        }
    }
    return -1;
}

int run(int argc, char** argv) {
    CLI::App app("autoplay: finds a drive script that wins a game");
    int type = -1, stars = 3, monkey = 0;
    bool scoreOnly = false, list = false, monkeyGames = false;
    autoplay::SessionOptions options;
    std::string size = "540x960";
    app.add_option("TYPE", type, "GameType");
    app.add_option("--stars", stars, "stars to win (3)");
    app.add_option("--seed", options.seed, "seed of chance (1)");
    app.add_option("--size", size, "window size in pixels (540x960)");
    app.add_option("--monkey", monkey, "print this many frames of random input instead");
    app.add_flag("--monkey-games", monkeyGames, "print the games that the monkey changes to");
    app.add_flag("--score", scoreOnly, "print the score that the stars need");
    app.add_flag("--list", list, "print the games to win and their stars");
    CLI11_PARSE(app, argc, argv);
    if (!parseSize(size, options)) {
        std::cerr << "autoplay: --size wants WIDTHxHEIGHT\n";
        return 2;
    }
    if (list) {
        for (const autoplay::GameEntry& game : autoplay::knownGames()) {
            std::cout << game.type << ' ' << game.stars << '\n';
        }
        return 0;
    }
    if (monkeyGames) {
        for (int game : autoplay::monkeyGames()) {
            std::cout << game << '\n';
        }
        return 0;
    }
    if (monkey > 0) {
        std::cout << autoplay::monkeyScript(monkey, options.seed, float(options.width),
                                            float(options.height));
        return 0;
    }
    int target = starScore(type, stars);
    const autoplay::GameEntry* game = autoplay::findGame(type);
    if (target < 0 || !game) {
        std::cerr << "autoplay: no such game or star count\n";
        return 2;
    }
    if (scoreOnly) {
        std::cout << target << '\n';
        return 0;
    }
    options.resourceRoot = resourceRoot();
    autoplay::Session session(options);
    session.enterGame(type);
    autoplay::SearchOptions searchOptions{.targetScore = target};
    if (game->stallFrames > 0) {
        searchOptions.stallFrames = game->stallFrames;
    }
    auto script = autoplay::search(session, *game, searchOptions);
    if (!script) {
        std::cerr << "autoplay: no winning run found\n";
        return 1;
    }
    std::cout << *script << game->ending;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "autoplay: " << error.what() << '\n';
        return 1;
    }
}
