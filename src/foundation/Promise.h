#pragma once

#include "foundation/Callback.h"

#include <exception>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace plinkary {

template <class T>
class Promise;

/// The promise that a step returning `Result` leads to.
template <class Result>
struct PromiseFor {
    using Type = Promise<Result>;
};
template <class T>
struct PromiseFor<Promise<T>> {
    using Type = Promise<T>;
};
template <>
struct PromiseFor<void> {
    using Type = Promise<std::monostate>;
};

/// A value or an error that comes later; `Promise<>` has no value. Copies share one outcome. Main thread only.
///
/// Steps run as soon as the outcome is known, in the order added. A step whose owner is gone does not run, and the
/// rest of its chain stays pending. A step may leave out its argument.
template <class T = std::monostate>
class Promise {
public:
    static Promise Resolved(T value = T()) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    template <class Error>
    static Promise Rejected(Error error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    bool IsPending() const { return !_state->value && !_state->error; }

    /// The first outcome stands; later ones are ignored.
    void Resolve(T value = T()) const {
        if (IsPending()) {
            _state->value.emplace(std::move(value));
            RunSteps();
        }
    }
    void Reject(std::exception_ptr error) const {
        if (IsPending()) {
            _state->error = std::move(error);
            RunSteps();
        }
    }
    template <std::derived_from<std::exception> Error>
    void Reject(Error error) const {
        Reject(std::make_exception_ptr(std::move(error)));
    }

    /// `step` takes the value and returns a value, a promise or nothing. An error skips it; what it throws rejects.
    template <class Step>
    auto Then(Lifetime owner, Step step) const {
        typename PromiseFor<decltype(Call(step, std::declval<const T&>()))>::Type next;
        WhenSettled(owner, [next, step = std::move(step)](const State& state) mutable {
            state.error ? next.Reject(state.error) : next.SettleWith([&] { return Call(step, *state.value); });
        });
        return next;
    }

    /// `step` takes the error as a `std::exception_ptr` and recovers with a value or a promise, or throws.
    template <class Step>
    Promise Catch(Lifetime owner, Step step) const {
        Promise next;
        WhenSettled(owner, [next, step = std::move(step)](const State& state) mutable {
            state.error ? next.SettleWith([&] { return Call(step, state.error); }) : next.Resolve(*state.value);
        });
        return next;
    }

    /// Ends a chain. Without `onRejected` an error is logged as unexpected.
    void Done(Callback<const T&> onResolved, Callback<const std::exception&> onRejected = {}) const {
        const bool handlesErrors = static_cast<bool>(onRejected);
        WhenSettled(Lifetime::Forever(), [=](const State& state) {
            if (!state.error) {
                return onResolved(*state.value);
            }
            try {
                std::rethrow_exception(state.error);
            } catch (const std::exception& error) {
                handlesErrors ? onRejected(error) : Log::Exception(error);
            }
        });
    }

    /// Gives `other` this promise's outcome.
    void ForwardTo(Promise other) const {
        WhenSettled(Lifetime::Forever(), [other](const State& state) {
            state.error ? other.Reject(state.error) : other.Resolve(*state.value);
        });
    }

private:
    template <class>
    friend class Promise;

    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<Callback<const State&>> steps;
    };

    template <class Step, class Argument>
    static auto Call(Step& step, const Argument& argument) {
        if constexpr (std::invocable<Step&, const Argument&>) {
            return step(argument);
        } else {
            return step();
        }
    }

    template <class Work>
    void SettleWith(Work work) const {
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                static_assert(std::is_same_v<T, std::monostate>, "The step must return a value or a promise");
                work();
                Resolve();
            } else if constexpr (std::is_same_v<decltype(work()), Promise>) {
                work().ForwardTo(*this);
            } else {
                Resolve(work());
            }
        } catch (...) {
            Reject(std::current_exception());
        }
    }

    template <class Step>
    void WhenSettled(Lifetime owner, Step step) const {
        _state->steps.emplace_back(std::move(owner), std::move(step));
        if (!IsPending()) {
            RunSteps();
        }
    }

    void RunSteps() const {
        // A step may destroy the object that holds this promise.
        const std::shared_ptr<State> state = _state;
        for (const auto& step : std::exchange(state->steps, {})) {
            step(*state);
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Starts each step when the one before has resolved. The first rejection ends the sequence.
inline Promise<> RunInSequence(const Lifetime& owner, const std::vector<std::function<Promise<>()>>& steps) {
    Promise<> chain = Promise<>::Resolved();
    for (const auto& step : steps) {
        chain = chain.Then(owner, step);
    }
    return chain;
}

} // namespace plinkary
