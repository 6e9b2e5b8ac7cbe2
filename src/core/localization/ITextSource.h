#pragma once

#include <string>
#include <string_view>

namespace plinkary {

enum class SystemLanguage;

/// What the lower floors need of the localisation system.
class ITextSource {
public:
    virtual ~ITextSource() = default;
    virtual SystemLanguage GetTextLanguage() const = 0;
    /// The text of that key in the current language; empty when there is none.
    virtual std::string GetText(std::string_view key) const = 0;
};

} // namespace plinkary
