#pragma once

#include "engine/window/AnimationClock.h"

#include <QObject>
#include <QSizeF>

class QQuickWindow;
class QTouchEvent;

namespace plinkary {

/// Puts the running engine's canvas in a Qt window, real or offscreen: fits it, passes input on, and steps frames.
class CanvasHost final : public QObject {
public:
    /// `sharpness` is how many pixels pictures get for each one that they cover.
    CanvasHost(QQuickWindow& window, float sharpness);
    ~CanvasHost() override;

    /// The factor by which the canvas is scaled to fit a window of that size.
    static double ScaleFor(QSizeF window);

    void Step(Seconds elapsed);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// True when the event is not to go on: with multi-touch off, the items hear only the first finger.
    bool FilterTouch(const QTouchEvent& event);
    void FitCanvas();
    void FollowKeyboard();

    QQuickWindow& _window;
    float _sharpness;
    AnimationClock _animations;
    int _firstTouch = -1;
    bool _resendingTouch = false;
    /// A release counts only after a press that this window saw.
    bool _backDown = false;
};

} // namespace plinkary
