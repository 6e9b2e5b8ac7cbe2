/*
 * Runs the engine in a visible window in real time. The display is opened first, then the engine,
 * window and canvas host are built on top of it, and a precise timer steps the host with the time
 * that really passed. Hiding the window suspends the engine. The loop ends when the window closes,
 * the engine asks to quit or a signal arrives.
 */
#include "engine/window/PhoneWindow.h"

#include "engine/Engine.h"
#include "engine/qt/Application.h"
#include "engine/qt/Convert.h"
#include "engine/widgets/EmojiFont.h"
#include "engine/window/CanvasHost.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <csignal>

namespace plinkary {

namespace {

constexpr auto FrameInterval = 16ms;
/// Pictures seldom land on whole pixels, so a little extra keeps them crisp.
constexpr float PictureSharpness = 1.5f;

// A signal handler may do very little, so it only sets this flag; the frame timer polls it and
// leaves the event loop from ordinary code.
volatile std::sig_atomic_t interrupted = 0;

/// Qt answers a display that it cannot open with a page of advice and an abort.
void ExitIfNoDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        fmt::print(stderr, "plinkary: cannot open the display \"{}\"\n", qgetenv("DISPLAY").toStdString());
        std::_Exit(EXIT_FAILURE);
    }
}

std::unique_ptr<QGuiApplication> OpenDisplay() {
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    }
    // The threaded loop would install an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // QGuiApplication keeps references to the count and the arguments, so they must live at least
    // as long as it does.
    static int count = 1;
    static char name[] = "plinkary";
    static char* arguments[] = {name, nullptr};

    qInstallMessageHandler(ExitIfNoDisplay);
    auto application = std::make_unique<QGuiApplication>(count, arguments);
    // The probe needs the application to exist, and the graphics API must be chosen before the
    // first QQuickWindow is made. That fixes this step between the two.
    if (QOpenGLContext probe; !probe.create()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    LogQtMessages();
    EmojiFont::Install();
    return application;
}

QSize SizeForScreen(const QScreen& screen) {
    const QSize largePhone(430, 932);
    const int height = std::clamp(screen.availableSize().height() - 80, 568, largePhone.height());
    // Multiplies before dividing, to keep the integer ratio exact. With 800 available, the height
    // is 720 and the width 332; with 600, the height is raised to 568 and the width from 262 to
    // 320.
    return {std::max(320, height * largePhone.width() / largePhone.height()), height};
}

void SuspendWhileHidden(QQuickWindow& window, const QObject& context) {
    // Either signal checks both conditions, so a minimized window stays suspended when the
    // application becomes active.
    const auto follow = [&window] {
        const bool hidden = window.windowState() == Qt::WindowMinimized ||
                            QGuiApplication::applicationState() == Qt::ApplicationSuspended;
        hidden ? Engine::Get().Suspend() : Engine::Get().Resume();
    };
    QObject::connect(&window, &QWindow::windowStateChanged, &context, follow);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &context, follow);
}

void RunFrames(CanvasHost& host) {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { interrupted = 1; });
    }
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&host, last = std::chrono::steady_clock::now()]() mutable {
        const auto now = std::chrono::steady_clock::now();
        // Passes the measured time, not the nominal interval: a tick that comes 40 ms after the
        // last one steps by 40 ms.
        host.Step(now - std::exchange(last, now));
        if (interrupted || Engine::Get().IsQuitRequested()) {
            QCoreApplication::exit();
        }
    });
    frames.start(FrameInterval);
    QGuiApplication::exec();
}

} // namespace

// The order of the locals matters, as they are destroyed in reverse: the host goes before the
// window it draws in, which also ends the connections that refer to the window, and the
// application goes last.
void RunInPhoneWindow(const std::string& title, std::optional<WindowSize> size, const std::function<void()>& start) {
    const auto application = OpenDisplay();
    Engine engine;

    QQuickWindow window;
    QSurfaceFormat format = window.requestedFormat();
    format.setSamples(4);
    window.setFormat(format);
    window.setTitle(ToQString(title));
    window.setMinimumSize({240, 426});
    window.resize(size ? QSize(size->width, size->height) : SizeForScreen(*window.screen()));
    CanvasHost host(window, PictureSharpness);
    SuspendWhileHidden(window, host);

    start();
    window.show();
    window.requestActivate();
    RunFrames(host);
}

} // namespace plinkary
