#pragma once

#include "engine/window/CanvasHost.h"
#include "engine/window/WindowSize.h"

#include <QQuickRenderControl>
#include <QQuickWindow>

namespace plinkary {

/// A window on a virtual clock that needs no display. It is laid out every frame but drawn only on request.
///
/// It has a pixel for each canvas unit and shrinks its pictures afterwards, because the software renderer scales
/// rounded corners badly.
class OffscreenWindow {
public:
    static constexpr Seconds FrameTime{1.0 / 60};

    explicit OffscreenWindow(WindowSize size);

    /// First waits for any real work, so that no virtual time passes during it. Returns the time that the frame itself
    /// took on this thread, without that wait, with that of the input and events handled since the last frame: on a
    /// phone they fall within the frame as well.
    Seconds RunFrame();
    /// Delivers pending Qt events and brings the layout up to date.
    void Settle();
    QImage Grab();

    /// Points are in the window's coordinates.
    void SendPointer(QEvent::Type type, QPointF point);
    /// One finger, as a touch screen reports it: `QEvent::TouchBegin`, `TouchUpdate`, `TouchEnd` or `TouchCancel`.
    void SendTouch(QEvent::Type type, QPointF point);
    /// A press and its release.
    void SendKey(int key, const QString& text);
    /// `QEvent::KeyPress` or `QEvent::KeyRelease` alone.
    void SendKey(QEvent::Type type, int key, const QString& text);
    bool HasTextFocus() const;
    /// A field that keeps what is typed before it takes input has the focus.
    bool HasKeysHeld() const;

private:
    /// Keeps the window in a state to lay out and draw without ever being shown.
    class Surface final : public QQuickRenderControl {
    public:
        explicit Surface(QSize size);
        QQuickWindow window{this};
    };

    /// Runs `work` and counts its time towards the next frame.
    template <typename Work>
    void BeforeFrame(Work&& work);
    void SettleNow();

    QSize _size;
    Surface _surface;
    CanvasHost _host;
    std::chrono::steady_clock::duration _sinceFrame{};
};

} // namespace plinkary
