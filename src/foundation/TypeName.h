#pragma once

#include <string_view>

namespace plinkary {

/// The name of a type without the project's namespace. The type may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view parameter = "T = ";
    constexpr std::string_view project = "plinkary::";
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find(parameter) + parameter.size());
    name = name.substr(0, name.find_first_of(";]"));
    return name.starts_with(project) ? name.substr(project.size()) : name;
}

/// Identifies a type, complete or not, by the address of its name.
using TypeKey = const std::string_view*;

template <class T>
inline constexpr std::string_view typeNameOf = TypeName<T>();

template <class T>
constexpr TypeKey KeyOf() {
    return &typeNameOf<T>;
}

} // namespace plinkary
