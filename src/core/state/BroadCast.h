#pragma once

#include "engine/Engine.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace plinkary {

/// The flags of one message type `C` with values `T`, one for each receiver.
template <class C, class T>
class BroadCastMessageHandler {
public:
    /// A receiver that is already registered keeps its first default.
    void RegistryReceiveMessege(const Owner* receiver, T defaultValue) {
        std::erase_if(_flags, [](const Flag& flag) { return !flag.receiver.IsAlive(); });
        if (!Find(receiver)) {
            _flags.push_back({receiver, defaultValue, defaultValue});
        }
    }

    /// Reaches only the receivers registered by now.
    void BroardCastMessageValue(const T& value) {
        for (Flag& flag : _flags) {
            flag.pending = value;
        }
    }

    /// Reads the receiver's flag and resets it to its default. Nothing when the receiver is not registered.
    std::optional<T> CheckMessageValue(const Owner* receiver) {
        Flag* flag = Find(receiver);
        return flag ? std::optional(std::exchange(flag->pending, flag->defaultValue)) : std::nullopt;
    }

private:
    struct Flag {
        Lifetime receiver;
        T defaultValue;
        T pending;
    };

    Flag* Find(const Lifetime& receiver) {
        const auto found = std::ranges::find(_flags, receiver, &Flag::receiver);
        return found == _flags.end() ? nullptr : &*found;
    }

    std::vector<Flag> _flags;
};

/// Flags that one component raises for many, and that each reads when it chooses. `C` only names the message.
namespace BroadCast {

template <class C, class T>
BroadCastMessageHandler<C, T>& GetHandler() {
    return ProcessWide<BroadCastMessageHandler<C, T>>();
}

template <class C, class T>
void RegistryReceiveMessege(const Owner* receiver, T defaultValue) {
    GetHandler<C, T>().RegistryReceiveMessege(receiver, std::move(defaultValue));
}

template <class C, class T>
void BroardCastMessageValue(const T& value) {
    GetHandler<C, T>().BroardCastMessageValue(value);
}

template <class C, class T>
std::optional<T> CheckMessageValue(const Owner* receiver) {
    return GetHandler<C, T>().CheckMessageValue(receiver);
}

} // namespace BroadCast

} // namespace plinkary
