/*
 * Turns requests such as a tap on a named item into pointer, touch and key events for an offscreen
 * window, and advances that window frame by frame. A target is looked up in a fresh survey of the
 * canvas just before the press, because positions change as frames run. Time passes only through
 * `RunFrame`, which `Wait`, `WaitUntil` and the input methods share, so each frame also reaches
 * `onFrame`. Input to a suspended app throws, while waiting and looking still work.
 */
#include "engine/driver/Driver.h"

#include "engine/Engine.h"
#include "engine/driver/Survey.h"
#include "engine/driver/UiNames.h"
#include "engine/qt/Convert.h"
#include "engine/scene/Node.h"
#include "engine/window/OffscreenWindow.h"

#include <QRegularExpression>

namespace plinkary {

namespace {

constexpr int SwipeFrames = 12;
/// The share of the screen that a swipe crosses.
constexpr double SwipeLength = 0.5;

void RequireAwake() {
    if (Engine::Get().IsSuspended()) {
        throw std::runtime_error("the app is suspended");
    }
}

// Items matched by name come before those matched by text, so "#0" prefers a name. Names must
// match exactly; text ignores case and runs of blanks.
std::vector<Sighting> Matching(const std::vector<Sighting>& all, const QString& wanted) {
    std::vector<Sighting> named;
    std::vector<Sighting> worded;
    for (const Sighting& sighting : all) {
        if (ToQString(sighting.name) == wanted) {
            named.push_back(sighting);
        } else if (ToQString(sighting.text).simplified().compare(wanted.simplified(), Qt::CaseInsensitive) == 0) {
            worded.push_back(sighting);
        }
    }
    named.insert(named.end(), worded.begin(), worded.end());
    return named;
}

/// Where to put a finger for a target, or why there is no such place.
std::variant<QPointF, std::string> Locate(OffscreenWindow& window, std::string_view target) {
    window.Settle();
    QQuickItem& canvas = Node::Canvas().Item();
    const std::vector<Sighting> all = Survey(canvas);

    static const QRegularExpression indexed("^(.+)#(\\d+)$");
    std::vector<Sighting> matches = target.empty() ? std::vector<Sighting>() : Matching(all, ToQString(target));
    std::size_t index = 0;
    // The whole target is tried first, so an item really called "Level#2" is found under that
    // name. Only when nothing matches is the ending read as an index: "Play#1" becomes "Play" and
    // 1.
    if (const auto parts = indexed.match(ToQString(target)); matches.empty() && parts.hasMatch()) {
        matches = Matching(all, parts.captured(1));
        index = parts.captured(2).toUInt();
    }
    if (index >= matches.size()) {
        return fmt::format("nothing on the screen is called \"{}\"", target);
    }

    // What is in view is counted first, so that an index agrees with `Look`.
    std::ranges::stable_partition(matches, &Sighting::inView);
    for (const Sighting& match : matches) {
        // Items in view that cannot be tapped are passed over without using up the index. With
        // "Play#1" and three matches in view, the second of them covered, the first lowers the
        // index from 1 to 0, the second is skipped and the third is taken.
        if ((match.tappable || !match.inView) && index-- == 0) {
            if (match.inView) {
                return match.point;
            }
            ScrollIntoView(*match.item);
            // Scrolling moves items, so the earlier points are stale. The same item is looked up
            // again for its new point, and only counts if it can now be tapped.
            for (const Sighting& scrolled : Survey(canvas)) {
                if (scrolled.item == match.item && scrolled.tappable) {
                    return scrolled.point;
                }
            }
            // The decrement took the unsigned index past zero to its largest value. Zero makes the
            // next candidate the one to try.
            index = 0;
        }
    }
    return fmt::format("\"{}\" cannot be tapped: it is covered, switched off or no control", target);
}

QPointF UnitStep(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Left:
        return {-1, 0};
    case SwipeDirection::Right:
        return {1, 0};
    case SwipeDirection::Up:
        return {0, -1};
    case SwipeDirection::Down:
        return {0, 1};
    }
    return {};
}

} // namespace

Driver::Driver(WindowSize size) : _window(std::make_unique<OffscreenWindow>(size)) {}

Driver::~Driver() = default;

void Driver::Wait(Seconds time) {
    // The margin keeps a whole number of frames from being rounded up.
    RunFrames(static_cast<int>(std::ceil(time / OffscreenWindow::FrameTime - 1e-6)));
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

// The condition is tested before the first frame and again after the last, so a limit of zero
// tests it once and runs nothing.
bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds limit) {
    for (Seconds waited{}; !condition(); waited += OffscreenWindow::FrameTime) {
        if (waited >= limit) {
            return false;
        }
        RunFrame();
    }
    return true;
}

std::vector<ScreenItem> Driver::Look() {
    _window->Settle();
    std::vector<ScreenItem> items;
    for (const Sighting& sighting : Survey(Node::Canvas().Item())) {
        if (sighting.inView) {
            items.push_back(sighting);
        }
    }
    return items;
}

std::vector<std::string> Driver::Uis() const {
    return UiNames::Get().Shown();
}

void Driver::Tap(std::string_view target) {
    Hold(target, {});
}

void Driver::Hold(std::string_view target, Seconds time) {
    RequireAwake();
    const auto place = Locate(*_window, target);
    if (const auto* failure = std::get_if<std::string>(&place)) {
        throw std::runtime_error(*failure);
    }
    _window->SendPointer(QEvent::MouseButtonPress, std::get<QPointF>(place));
    Wait(time);
    // The release goes where the press went, even if the item has moved during the wait.
    _window->SendPointer(QEvent::MouseButtonRelease, std::get<QPointF>(place));
    RunFrame();
}

bool Driver::CanTap(std::string_view target) {
    // Suspension is checked first, so a suspended app is not scrolled by the question.
    return !Engine::Get().IsSuspended() && std::holds_alternative<QPointF>(Locate(*_window, target));
}

void Driver::Swipe(SwipeDirection direction, SwipeBy by) {
    RequireAwake();
    _window->Settle();
    const QQuickItem& canvas = Node::Canvas().Item();
    const QRectF screen = canvas.mapRectToScene(canvas.boundingRect());
    const QPointF unit = UnitStep(direction);
    // The path is centred on the screen, and a vertical one is half as long in proportion. On a
    // 400 by 800 screen, left runs from x 300 to 100 and up runs from y 500 to 300.
    const QPointF path = QPointF(unit.x() * screen.width(), unit.y() * screen.height() / 2) * SwipeLength;
    const QPointF start = screen.center() - path / 2;

    const bool finger = by != SwipeBy::Mouse;
    const auto send = [&](QEvent::Type mouse, QEvent::Type touch, QPointF point) {
        finger ? _window->SendTouch(touch, point) : _window->SendPointer(mouse, point);
    };
    send(QEvent::MouseButtonPress, QEvent::TouchBegin, start);
    // A cancelled finger moves for one frame, a twelfth of the path, and is taken away at that
    // point.
    const int frames = by == SwipeBy::FingerCancelled ? 1 : SwipeFrames;
    for (int frame = 1; frame <= frames; ++frame) {
        RunFrame();
        send(QEvent::MouseMove, QEvent::TouchUpdate, start + path * frame / SwipeFrames);
    }
    send(QEvent::MouseButtonRelease, by == SwipeBy::FingerCancelled ? QEvent::TouchCancel : QEvent::TouchEnd,
         start + path * frames / SwipeFrames);
    RunFrame();
}

void Driver::Type(std::string_view text) {
    RequireAwake();
    if (!CanType() && !_window->HasKeysHeld()) {
        throw std::runtime_error("no text field has the focus");
    }
    // Going by code points sends an emoji as one key instead of two halves of a surrogate pair.
    for (const char32_t character : ToQString(text).toUcs4()) {
        _window->SendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    }
    RunFrame();
}

bool Driver::CanType() const {
    return _window->HasTextFocus();
}

void Driver::Press(DriverKey key, Seconds time) {
    RequireAwake();
    const int code = key == DriverKey::Enter  ? Qt::Key_Return
                     : key == DriverKey::Back ? Qt::Key_Escape
                                              : Qt::Key_Backspace;
    _window->SendKey(QEvent::KeyPress, code, {});
    // Without a time, press and release both arrive before the next frame. With one, frames run
    // while the key is down.
    if (time > Seconds::zero()) {
        Wait(time);
    }
    _window->SendKey(QEvent::KeyRelease, code, {});
    RunFrame();
}

void Driver::RunFrame() {
    onFrame.Emit(_window->RunFrame());
}

void Driver::Shot(const std::filesystem::path& file) {
    // The format is fixed here, so the file's extension does not choose it.
    if (!_window->Grab().save(ToQString(file.string()), "PNG")) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

} // namespace plinkary
