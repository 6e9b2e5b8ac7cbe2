#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace plinkary {

/// A value of any type, or none, whose receiver tests the type on arrival: an event's payload, a screen's parameter.
/// Every kind of text is kept as `std::string`, and a null pointer counts as no value.
class Param {
public:
    Param() = default;
    Param(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<T, Param>)
    Param(T value) {
        if constexpr (requires { value.get(); } || std::is_pointer_v<T>) {
            if (!value) {
                return;
            }
        }
        if constexpr (std::convertible_to<T, std::string_view>) {
            _value = std::string(std::move(value));
        } else {
            _value = std::move(value);
        }
    }

    bool HasValue() const { return _value.has_value(); }

    /// Null unless the value is exactly a `T`.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_value);
    }

    template <class T>
    T ValueOr(T fallback) const {
        const T* value = As<T>();
        return value ? *value : fallback;
    }

    /// Null unless the value is a `std::shared_ptr<T>`.
    template <class T>
    std::shared_ptr<T> Shared() const {
        return ValueOr<std::shared_ptr<T>>(nullptr);
    }

    /// Empty unless the value is text.
    std::string Text() const { return ValueOr<std::string>({}); }

private:
    std::any _value;
};

} // namespace plinkary
