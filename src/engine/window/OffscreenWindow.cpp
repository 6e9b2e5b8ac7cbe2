/*
 * Drives a Qt Quick window by direct calls instead of a display. Input goes straight to the
 * window, stamped with a virtual clock; a frame then moves that clock on by one fixed step, steps
 * the canvas host and settles the layout. Time spent on input and settling between frames gathers
 * in a counter, which the next frame adds to its own time and empties. The clock is one unlocked
 * variable for the process, so several windows would advance it together.
 */
#include "engine/window/OffscreenWindow.h"

#include "engine/Engine.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickItem>
#include <QTimer>
#include <QTouchEvent>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define PLINKARY_LEAK_CHECKS 1
#endif
#endif

namespace plinkary {

namespace {

/// Longer than any request's own time-out.
constexpr auto LongestRealWait = 120s;

/// Lists work out the speed of a flick from the times of events. Qt remembers the last one for as long as the process
/// lives, so this clock does not start again with a new engine.
Seconds eventTime = 1s;

void AwaitRealWork() {
    if (!Engine::Get().HasRealWork()) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + LongestRealWait;
    // The end of each piece of real work wakes the event loop; the timer only wakes it to check the deadline.
    QTimer deadlineCheck;
    deadlineCheck.start(1s);
    while (Engine::Get().HasRealWork()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("a request or worker has not finished in two minutes");
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

OffscreenWindow::Surface::Surface(QSize size) {
    // Dividing by the scale gives one pixel to each canvas unit: at a scale of 0.5, a size of 400
    // by 800 makes a window of 800 by 1600. Grab() scales the picture back to the requested size.
    window.resize(size / CanvasHost::ScaleFor(size));
    window.contentItem()->setSize(window.size());
    // A window that is never shown gets no focus from the platform. Without this event no item
    // would have active focus, and the focus queries below would answer false.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &focus);
}

OffscreenWindow::OffscreenWindow(WindowSize size)
    : _size(size.width, size.height), _surface(_size), _host(_surface.window, 1) {}

Seconds OffscreenWindow::RunFrame() {
    AwaitRealWork();
    const auto start = std::chrono::steady_clock::now();
    QCoreApplication::sendPostedEvents();
    eventTime += FrameTime;
    _host.Step(FrameTime);
    // Not Settle(): that would add its time to `_sinceFrame` as well, and the sum below would
    // count it twice.
    SettleNow();
    // Emptying the counter charges each input to one frame only: 3 ms of touch handling before a
    // frame of 5 ms gives 8 ms, and the next frame starts from zero.
    return std::chrono::steady_clock::now() - start + std::exchange(_sinceFrame, {});
}

template <typename Work>
void OffscreenWindow::BeforeFrame(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<Work>(work)();
    _sinceFrame += std::chrono::steady_clock::now() - start;
}

void OffscreenWindow::Settle() {
    BeforeFrame([this] { SettleNow(); });
}

void OffscreenWindow::SettleNow() {
    QCoreApplication::processEvents();
    // Objects given to deleteLater() can outlast processEvents(), which leaves them to an outer
    // event loop. They go before the polish, so the layout no longer includes them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _surface.polishItems();
}

QImage OffscreenWindow::Grab() {
    Settle();
#ifdef PLINKARY_LEAK_CHECKS
    // The software renderer keeps the textures of a picture in a cache that nothing empties.
    const __lsan::ScopedDisabler qtTextureCache;
#endif
    return _surface.window.grabWindow().scaled(_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void OffscreenWindow::SendPointer(QEvent::Type type, QPointF point) {
    // A move changes no button but holds the left one, so it is a drag and not a hover. A release
    // changes the left button and leaves none held.
    const auto changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, changed, held, Qt::NoModifier);
    // Inputs between the same two frames share a time. After the first frame the clock stands at 1
    // s + 1/60 s, which rounds to 1017 ms.
    event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(eventTime).count());
    BeforeFrame([&] { QCoreApplication::sendEvent(&_surface.window, &event); });
}

void OffscreenWindow::SendTouch(QEvent::Type type, QPointF point) {
    // Qt keeps the state of a touch point in its device between events, so the begin, updates and
    // end of a touch must all name the same one.
    static const QPointingDevice finger("finger", 1, QInputDevice::DeviceType::TouchScreen,
                                        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
    using enum QEventPoint::State;
    const QEventPoint::State state = type == QEvent::TouchBegin    ? Pressed
                                     : type == QEvent::TouchUpdate ? Updated
                                                                   : Released;
    const QList<QEventPoint> points{QEventPoint(0, state, point, point)};
    QTouchEvent event(type, &finger, Qt::NoModifier, type == QEvent::TouchCancel ? QList<QEventPoint>{} : points);
    event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(eventTime).count());
    BeforeFrame([&] { QCoreApplication::sendEvent(&_surface.window, &event); });
}

void OffscreenWindow::SendKey(int key, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        SendKey(type, key, text);
    }
}

void OffscreenWindow::SendKey(QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    BeforeFrame([&] { QCoreApplication::sendEvent(&_surface.window, &event); });
}

bool OffscreenWindow::HasTextFocus() const {
    const QQuickItem* focus = _surface.window.activeFocusItem();
    return focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool OffscreenWindow::HasKeysHeld() const {
    const QQuickItem* focus = _surface.window.activeFocusItem();
    // An item without this property yields an invalid variant, which reads as false.
    return focus && focus->property("holdingKeys").toBool();
}

} // namespace plinkary
