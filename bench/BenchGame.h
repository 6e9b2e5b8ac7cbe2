#pragma once

// What the benchmarks that play the whole game share.

#include "core/startup/Bootstrap.h"
#include "engine/Time.h"
#include "engine/scene/SceneManager.h"
#include "foundation/Log.h"
#include "foundation/Owner.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plinkary::bench {

/// The game on a folder that outlives it, so that later processes can start as the same returning player.
class BenchGame : public GameTest, public Owner {
public:
    /// A new player when `returning` is false: nothing has been agreed or paid yet.
    /// The seed is the process's own unless `PLINKARY_BENCH_SEED` names one, which plays the same categories and bots
    /// again when two builds are compared.
    BenchGame(const std::filesystem::path& folder, bool returning) {
        std::filesystem::remove(options.dataDir);
        options.dataDir = folder;
        const char* seed = std::getenv("PLINKARY_BENCH_SEED");
        options.seed = seed ? std::strtoull(seed, nullptr, 10) : static_cast<std::uint64_t>(getpid());
        hasConsented = !returning;
        hasTakenDailyBonus = !returning;
        patience = 100s;
    }

    void TestBody() override {}

    using GameTest::Boot;
    using GameTest::ExpectMenu;
    using GameTest::GetDriver;
    using GameTest::hasTakenDailyBonus;
    using GameTest::Launch;
    using GameTest::Relaunch;
    using GameTest::StartAsGuest;
    using PlayerTest::CanTap;
    using PlayerTest::Enter;
    using PlayerTest::ExpectText;
    using PlayerTest::ExpectUi;
    using PlayerTest::RunFrames;
    using PlayerTest::Sees;
    using PlayerTest::SeesUi;
    using PlayerTest::Tap;
    using PlayerTest::Wait;
    using PlayerTest::WaitFor;

    template <class T>
    T& Get() {
        return Service<T>();
    }

    /// The menu stands and takes taps, as `ExpectMenu` waits for. The dearest question comes last.
    bool MenuTakesTaps() { return !Bootstrap::IsBooting() && SeesUi("Game.SectionBUI") && CanTap("openProfile"); }
};

/// Makes a returning player: a guest who has been through the first start of this version and a relaunch.
inline void PrepareReturningPlayer(const std::filesystem::path& folder) {
    BenchGame game(folder, false);
    game.StartAsGuest();
    game.Relaunch();
    game.ExpectMenu();
}

inline std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Runs this program again with `arguments` and returns what it printed. Throws when it fails.
inline std::string RunChild(const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const std::string program = ThisProgram();
    // Each child plays on from the folders of those before it, so each has a seed of its own.
    if (const char* seed = std::getenv("PLINKARY_BENCH_SEED")) {
        setenv("PLINKARY_BENCH_SEED", std::to_string(std::strtoull(seed, nullptr, 10) + 1000).c_str(), 1);
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t read; (read = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(read));
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} {} failed", program, fmt::join(arguments, " ")));
    }
    return text;
}

/// The CPU time of the whole process so far, on every thread.
inline double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// A value of /proc/self/status, such as "VmRSS" or "VmHWM", in megabytes.
inline double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            return std::stod(line.substr(key.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error(fmt::format("no {} in /proc/self/status", key));
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace plinkary::bench
