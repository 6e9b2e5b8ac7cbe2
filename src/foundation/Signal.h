#pragma once

#include "foundation/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace plinkary {

/// One listener's place in a signal. Dropping it does not disconnect: a subscription ends with its owner.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> connected) : _connected(std::move(connected)) {}

    void Disconnect() const {
        if (const auto connected = _connected.lock()) {
            *connected = false;
        }
    }

private:
    std::weak_ptr<bool> _connected;
};

/// Calls its listeners in the order in which they connected.
///
/// While it fires, listeners may connect (they hear the next emission), disconnect, die or destroy the signal.
/// A listener's exception is logged and the others still run. A copy of a signal has no listeners.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    Connection Connect(Callback<Args...> callback) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->IsLive(); });
        const auto& listener = _listeners.emplace_back(std::make_shared<Listener>(Listener{std::move(callback)}));
        return Connection(std::shared_ptr<bool>(listener, &listener->connected));
    }

    /// `function` is a lambda or a member function of `owner`.
    template <class O, class F>
    Connection Connect(const O& owner, F function) {
        return Connect(Callback<Args...>(owner, std::move(function)));
    }

    /// Removes every listener of that owner.
    void Disconnect(const Lifetime& owner) {
        for (const auto& listener : _listeners) {
            listener->connected = listener->connected && listener->callback.GetOwner() != owner;
        }
    }

    void Clear() {
        for (const auto& listener : _listeners) {
            listener->connected = false;
        }
        _listeners.clear();
    }

    bool HasListeners() const {
        return std::ranges::any_of(_listeners, [](const auto& listener) { return listener->IsLive(); });
    }

    void Emit(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->connected) {
                listener->callback(args...);
            }
        }
    }

    /// A listener's exception skips the others and reaches the caller.
    void EmitUnguarded(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->connected) {
                listener->callback.CallUnguarded(args...);
            }
        }
    }

private:
    struct Listener {
        Callback<Args...> callback;
        bool connected = true;

        bool IsLive() const { return connected && callback; }
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace plinkary
