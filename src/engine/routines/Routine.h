#pragma once

#include "foundation/Owner.h"
#include "foundation/time/Seconds.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace plinkary {

class RoutineTask;

/// Work that spans frames, written as a coroutine. Calling it does nothing yet: start it, or `co_await` it inside
/// another routine, which then goes on when it has ended and receives its exception, if any.
///
/// A routine that is a member function of an `Owner` ends with that object, whoever started or awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
            requires std::convertible_to<Self*, const Owner*>
        explicit promise_type(Self& self, Args&...) : self(&self) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        Lifetime self = Lifetime::Forever();
        RoutineTask* task = nullptr;
        std::exception_ptr exception;
    };
    using Frame = std::coroutine_handle<promise_type>;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const { return !_frame || _frame.done(); }
    void await_suspend(Frame parent) const;
    void await_resume();

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

enum class FramePhase { Update, EndOfFrame };

/// Something for a routine to `co_await`. A wait is a value: it can be stored and awaited again.
class [[nodiscard]] Wait {
public:
    using Condition = std::function<bool()>;

    bool await_ready() const { return _testAtOnce && _condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RoutineTask;
    friend Wait NextFrame();
    friend Wait EndOfFrame();
    friend Wait WaitForSeconds(Seconds);
    friend Wait WaitForSecondsRealtime(Seconds);
    friend Wait WaitUntil(Condition);
    friend Wait WaitUntilEndOfFrame(Condition);
    Wait() = default;

    FramePhase _phase = FramePhase::Update;
    Seconds (*_clock)() = nullptr;
    Seconds _duration{};
    Condition _condition;
    bool _testAtOnce = false;
};

Wait NextFrame();
Wait EndOfFrame();
/// Scaled game time; at least one frame.
Wait WaitForSeconds(Seconds duration);
Wait WaitForSecondsRealtime(Seconds duration);
/// Tests at once, then once per frame.
Wait WaitUntil(Wait::Condition condition);
Wait WaitWhile(Wait::Condition condition);
/// Tests at the end of each frame, this one's first if it has not ended: what the frame's updates did is then known.
Wait WaitUntilEndOfFrame(Wait::Condition condition);

/// Refers to a started routine without keeping it alive. `co_await` it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

/// Runs `routine` at once up to its first wait. It ends with `owner`; an exception that leaves it is logged.
RoutineHandle StartRoutine(Lifetime owner, Routine routine);
/// For a lambda that is a coroutine. Pass the lambda itself, uncalled: its captures are then kept for it.
RoutineHandle StartRoutine(Lifetime owner, std::function<Routine()> lambda);
void StopRoutines(const Lifetime& owner);

} // namespace plinkary

/// Refuses parameters that would dangle after the first wait. The first one is the object of a member function.
template <class First, class... Rest>
struct std::coroutine_traits<plinkary::Routine, First, Rest...> {
    static_assert(!((std::is_reference_v<Rest> || std::is_same_v<Rest, std::string_view>) || ...),
                  "A routine takes its parameters by value");
    using promise_type = plinkary::Routine::promise_type;
};
