/*
 * Feeds hand-built touch events to the Quick window and checks what the items and the Input
 * signals make of them. Each event is sent synchronously and followed by one frame, so the steps
 * of a gesture fall in separate frames. One test reads a finger count back from a shown component;
 * the other logs pointer signals in the order they arrive.
 */
#include "engine/scene/Component.h"
#include "engine/window/Input.h"
#include "support/engine/ScreenTest.h"

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTouchEvent>

namespace plinkary {
namespace {

struct TouchCounter final : Component {};

class TouchTest : public ScreenTest, public Owner {
protected:
    // The setting is held by Input, not by the fixture, so a test that turns it off would
    // otherwise pass that on to the next one.
    ~TouchTest() override { Input::Get().SetMultiTouchEnabled(true); }

    /// Two fingers down, one after the other, and both up; then how many fingers the items heard at once.
    int TouchWithTwoFingers() {
        TouchCounter& counter = Show<TouchCounter>("TouchCounter");
        const QEventPoint first(1, QEventPoint::State::Pressed, {100, 400}, {100, 400});
        const QEventPoint firstHeld(1, QEventPoint::State::Stationary, {100, 400}, {100, 400});
        const QEventPoint second(2, QEventPoint::State::Pressed, {300, 400}, {300, 400});
        Send(QEvent::TouchBegin, {first});
        // The first finger is listed again as stationary under id 1, so the event describes both
        // touches held together.
        Send(QEvent::TouchUpdate, {firstHeld, second});
        Send(QEvent::TouchEnd, {QEventPoint(1, QEventPoint::State::Released, {100, 400}, {100, 400}),
                                QEventPoint(2, QEventPoint::State::Released, {300, 400}, {300, 400})});
        RunFrames(2);
        return counter.GetNode().Get<int>("most");
    }

    void Send(QEvent::Type type, const QList<QEventPoint>& points) {
        // All events of a gesture name the same device, which together with the point ids lets Qt
        // match a release to its press.
        QTouchEvent event(type, &_finger, Qt::NoModifier, points);
        QCoreApplication::sendEvent(Window(), &event);
        RunFrames(1);
    }

    static QQuickWindow* Window() {
        for (QWindow* const window : QGuiApplication::topLevelWindows()) {
            if (auto* const quick = qobject_cast<QQuickWindow*>(window)) {
                return quick;
            }
        }
        throw std::runtime_error("no window");
    }

private:
    QPointingDevice _finger{"finger",
                            77,
                            QInputDevice::DeviceType::TouchScreen,
                            QPointingDevice::PointerType::Finger,
                            QInputDevice::Capability::Position,
                            5,
                            0};
};

TEST_F(TouchTest, WithMultiTouchOffTheItemsHearOnlyTheFirstFinger) {
    EXPECT_EQ(TouchWithTwoFingers(), 2);
    Input::Get().SetMultiTouchEnabled(false);
    // The count must come from this second gesture alone: a 2 left over from the first would fail
    // here.
    EXPECT_EQ(TouchWithTwoFingers(), 1);
}

// Some systems end a touch they take away with the fingers where they were, not released.
TEST_F(TouchTest, ATouchTheSystemTakesAwayEndsThePointerWhateverItsPointsSay) {
    Show<TouchCounter>("TouchCounter");
    std::vector<std::string> heard;
    Input::Get().onPointerDown.Connect(this, [&](Vector2) { heard.emplace_back("down"); });
    Input::Get().onPointerUp.Connect(this, [&](Vector2) { heard.emplace_back("up"); });
    Input::Get().onPointerCancel.Connect(this, [&] { heard.emplace_back("cancel"); });
    const QPointF place(100, 400);
    for (const auto held : {QEventPoint::State::Updated, QEventPoint::State::Stationary}) {
        // The handlers stay connected for both rounds, so without this the second would end with
        // four entries.
        heard.clear();
        Send(QEvent::TouchBegin, {QEventPoint(1, QEventPoint::State::Pressed, place, place)});
        Send(QEvent::TouchCancel, {QEventPoint(1, held, place, place)});
        // The match is exact, so an extra "up" fails too.
        EXPECT_THAT(heard, testing::ElementsAre("down", "cancel"));
        EXPECT_FALSE(Input::Get().IsPointerDown());
        EXPECT_FALSE(Input::Get().WasPointerPressed());
    }
}

} // namespace
} // namespace plinkary
