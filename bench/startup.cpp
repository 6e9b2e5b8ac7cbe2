// A returning player's start, each in a process of its own: the real time until the menu takes a tap, with frames
// paced at 60 a second, and its CPU time over that of an empty Qt Quick window's start.

#include "BenchGame.h"
#include "foundation/files/TemporaryFolder.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <thread>

namespace plinkary::bench {
namespace {

constexpr int starts = 5;
constexpr auto frameTime = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr Seconds longestStart = 60s;

using Clock = std::chrono::steady_clock;

/// Both children print the CPU time and the moment that they reached the end, then leave without tidying up.
[[noreturn]] void Finish(double cpuMilliseconds, Clock::time_point end) {
    fmt::print("{:.3f} {}\n", cpuMilliseconds, end.time_since_epoch().count());
    std::fflush(stdout);
    _exit(0);
}

double ThreadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

/// Up to the first frame that is drawn, in the same offscreen platform and renderer as the game.
[[noreturn]] void EmptyWindow() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    int count = 1;
    char name[] = "empty";
    char* arguments[] = {name, nullptr};
    const QGuiApplication application(count, arguments);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        _exit(1);
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, [] { Finish(CpuMilliseconds(), Clock::now()); });
    QGuiApplication::exec();
    _exit(1);
}

/// A frame at each tick of a 60 Hz display; one that runs over waits for the next. Looking for the menu is the
/// benchmark's own work, so neither its time nor its CPU counts.
[[noreturn]] void ReturningStart(const std::filesystem::path& folder) {
    Log::SetConsoleThreshold(LogType::Error);
    BenchGame game(folder, true);
    game.Launch();
    Driver& driver = game.GetDriver();
    double lookingCpu = 0;
    auto tick = Clock::now();
    for (Seconds waited{}; waited < longestStart; waited += frameTime) {
        driver.RunFrames(1);
        const auto frameEnd = Clock::now();
        const double lookStart = ThreadCpuMilliseconds();
        const bool ready = game.MenuTakesTaps();
        lookingCpu += ThreadCpuMilliseconds() - lookStart;
        if (ready) {
            Finish(CpuMilliseconds() - lookingCpu, frameEnd);
        }
        tick += frameTime * ((frameEnd - tick) / frameTime + 1);
        std::this_thread::sleep_until(tick);
    }
    _exit(1);
}

struct Start {
    double cpuMilliseconds;
    double realMilliseconds;
};

Start Measure(const std::vector<std::string>& arguments) {
    const auto launch = Clock::now();
    double cpu = 0;
    Clock::rep end = 0;
    if (std::sscanf(RunChild(arguments).c_str(), "%lf %ld", &cpu, &end) != 2) {
        throw std::runtime_error("a start printed no times");
    }
    const auto real = Clock::time_point(Clock::duration(end)) - launch;
    return {cpu, std::chrono::duration<double, std::milli>(real).count()};
}

void Run() {
    Log::SetConsoleThreshold(LogType::Error);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const TemporaryFolder folder;
    PrepareReturningPlayer(folder.Path());

    // Taking turns, so that a busy machine slows both alike.
    std::vector<double> emptyCpu;
    std::vector<double> gameCpu;
    std::vector<double> gameReal;
    for (int start = 0; start < starts; ++start) {
        emptyCpu.push_back(Measure({"--empty"}).cpuMilliseconds);
        const Start game = Measure({"--returning", folder.Path().string()});
        gameCpu.push_back(game.cpuMilliseconds);
        gameReal.push_back(game.realMilliseconds);
    }
    fmt::print("start_empty_cpu_ms {:.0f} ms\n", Median(emptyCpu));
    fmt::print("start_cpu_ms {:.0f} ms\n", Median(gameCpu));
    fmt::print("start_cpu_ratio {:.1f} x\n", Median(gameCpu) / Median(emptyCpu));
    fmt::print("start_menu_ms {:.0f} ms\n", Median(gameReal));
}

} // namespace
} // namespace plinkary::bench

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--empty") {
        plinkary::bench::EmptyWindow();
    }
    // So that a profiler can watch one start: --prepare FOLDER, then --returning FOLDER.
    if (arguments.size() == 2 && arguments[0] == "--prepare") {
        plinkary::Log::SetConsoleThreshold(plinkary::LogType::Error);
        plinkary::bench::PrepareReturningPlayer(arguments[1]);
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "--returning") {
        plinkary::bench::ReturningStart(arguments[1]);
    }
    plinkary::bench::Run();
}
