#pragma once

#include "foundation/Log.h"
#include "foundation/Owner.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace plinkary {

/// A function to call later, tied to an owner: `{this, [this](bool paid) { ... }}`.
///
/// Calling it does nothing when it is empty or its owner is gone. Only a lambda without captures converts without
/// naming an owner, so a bare `this` cannot outlive its object by accident. The function may leave out all arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires std::invocable<F&, Args...> || std::invocable<F&>
    Callback(Lifetime owner, F function) : _owner(std::move(owner)), _function(Adapt(std::move(function))) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method)
        : Callback(Lifetime(owner), [owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::invocable<Method, T*, Args...>) {
                  (owner->*method)(std::forward<Args>(args)...);
              } else {
                  (owner->*method)();
              }
          }) {}

    template <class F>
        requires std::is_empty_v<F> && (std::invocable<F&, Args...> || std::invocable<F&>)
    Callback(F function) : Callback(Lifetime::Forever(), function) {}

    /// For a function that captures only values and shared pointers.
    template <class F>
    static Callback Unowned(F function) {
        return Callback(Lifetime::Forever(), std::move(function));
    }

    explicit operator bool() const { return _function && _owner.IsAlive(); }
    const Lifetime& GetOwner() const { return _owner; }

    /// An exception is logged and ends this call only.
    void operator()(Args... args) const {
        try {
            CallUnguarded(std::forward<Args>(args)...);
        } catch (...) {
            Log::CurrentException();
        }
    }

    /// For callers that must know about an exception.
    void CallUnguarded(Args... args) const {
        if (*this) {
            // The call may overwrite or destroy this callback.
            const auto function = _function;
            (*function)(std::forward<Args>(args)...);
        }
    }

private:
    using Function = std::function<void(Args...)>;

    template <class F>
    static std::shared_ptr<const Function> Adapt(F function) {
        if constexpr (std::invocable<F&, Args...>) {
            static_assert(
                !requires { typename std::invoke_result_t<F&, Args...>::promise_type; },
                "A routine does not run by being called: start it with StartCoroutine");
            return std::make_shared<const Function>(std::move(function));
        } else {
            return Adapt([function = std::move(function)](Args...) mutable { return function(); });
        }
    }

    Lifetime _owner;
    std::shared_ptr<const Function> _function;
};

} // namespace plinkary
