#include "engine/window/CanvasHost.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/window/Input.h"
#include "engine/window/Viewport.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

#include <utility>

namespace plinkary {

namespace {

constexpr double CanvasWidth = 1080;
/// The shape of the shortest phone, 320 by 568. A wider window gets bars at the sides.
constexpr double ShortestCanvas = CanvasWidth * 568 / 320;
constexpr QColor BarColor(0x1F, 0x21, 0x47);

QQuickItem& Canvas() {
    return Node::Canvas().Item();
}

void ReportPointer(QPointF scenePoint, bool down) {
    const QPointF point = Canvas().mapFromScene(scenePoint);
    Input::Get().ReportPointer({static_cast<float>(point.x()), static_cast<float>(Canvas().height() - point.y())},
                               down);
}

void ReportPointer(const QMouseEvent& event) {
    // A mouse event made from a touch: the touch itself has been reported.
    if (event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
        return;
    }
    ReportPointer(event.position(), event.buttons().testFlag(Qt::LeftButton));
}

} // namespace

CanvasHost::CanvasHost(QQuickWindow& window, float sharpness) : _window(window), _sharpness(sharpness) {
    window.setColor(BarColor);
    Canvas().setTransformOrigin(QQuickItem::TopLeft);
    Canvas().setParentItem(window.contentItem());
    FitCanvas();
    // Made now so that it hears of every frame from the first.
    Input::Get();

    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &CanvasHost::FitCanvas);
    connect(&window, &QWindow::heightChanged, this, &CanvasHost::FitCanvas);
    connect(&window, &QWindow::screenChanged, this, &CanvasHost::FitCanvas);
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, &CanvasHost::FollowKeyboard);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &CanvasHost::FollowKeyboard);
}

CanvasHost::~CanvasHost() {
    Canvas().setParentItem(nullptr);
}

double CanvasHost::ScaleFor(QSizeF window) {
    return std::min(window.width() / CanvasWidth, window.height() / ShortestCanvas);
}

void CanvasHost::Step(Seconds elapsed) {
    if (!Engine::Get().IsSuspended()) {
        _animations.Advance(elapsed);
    }
    Engine::Get().Step(elapsed);
}

bool CanvasHost::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        ReportPointer(static_cast<QMouseEvent&>(*event));
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return FilterTouch(static_cast<const QTouchEvent&>(*event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<QKeyEvent&>(*event);
        const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
        if (isBack && !key.isAutoRepeat()) {
            // The back key acts as it comes up, so a press during a screen's change still counts once it is over.
            if (event->type() == QEvent::KeyPress) {
                _backDown = true;
            } else if (std::exchange(_backDown, false)) {
                Input::Get().ReportBack();
            }
        }
        return isBack;
    }
    default:
        return false;
    }
}

bool CanvasHost::FilterTouch(const QTouchEvent& event) {
    if (_resendingTouch) {
        return false;
    }
    if (event.type() == QEvent::TouchBegin && !event.points().isEmpty()) {
        _firstTouch = event.points().first().id();
    }
    const int first = _firstTouch;
    if (event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel) {
        _firstTouch = -1;
    }
    // The controls take touches by themselves; what follows the finger anywhere on the screen (swipes, a tap that
    // skips) hears the first finger here, as it hears the mouse.
    // A cancel may carry its points as they were, not released; read as the pointer, they would be a fresh press.
    if (event.type() == QEvent::TouchCancel) {
        Input::Get().ReportPointerCancel();
    } else {
        for (const QEventPoint& point : event.points()) {
            if (point.id() == first) {
                ReportPointer(point.scenePosition(), point.state() != QEventPoint::State::Released);
            }
        }
    }
    if (Input::Get().IsMultiTouchEnabled()) {
        return false;
    }
    QList<QEventPoint> kept;
    for (const QEventPoint& point : event.points()) {
        if (point.id() == first) {
            kept.append(point);
        }
    }
    if (kept.size() == event.points().size()) {
        return false;
    }
    if (!kept.isEmpty()) {
        QTouchEvent firstOnly(event.type(), event.pointingDevice(), event.modifiers(), kept);
        _resendingTouch = true;
        QCoreApplication::sendEvent(&_window, &firstOnly);
        _resendingTouch = false;
    }
    return true;
}

void CanvasHost::FitCanvas() {
    const QSizeF window = _window.size().expandedTo({1, 1});
    const double scale = ScaleFor(window);
    Canvas().setScale(scale);
    Canvas().setSize({CanvasWidth, window.height() / scale});
    Canvas().setX(std::round((window.width() - CanvasWidth * scale) / 2));
    Canvas().setClip(Canvas().x() > 0);

    Viewport::Metrics metrics = Viewport::Get().GetMetrics();
    metrics.windowScale = static_cast<float>(scale);
    metrics.pixelScale = static_cast<float>(scale * _window.devicePixelRatio()) * _sharpness;
    metrics.dotsPerInch = static_cast<float>(160 / scale);
    metrics.landscape = window.width() > window.height();
    Viewport::Get().SetMetrics(metrics);
}

void CanvasHost::FollowKeyboard() {
    const QInputMethod& keyboard = *QGuiApplication::inputMethod();
    const double height = keyboard.isVisible() ? keyboard.keyboardRectangle().height() : 0;
    Viewport::Get().SetKeyboardHeight(static_cast<float>(height / Canvas().scale()));
}

} // namespace plinkary
