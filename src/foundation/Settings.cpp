#include "foundation/Settings.h"

#include "foundation/files/Files.h"
#include "foundation/json/Json.h"

#include <cctype>
#include <cstdlib>

namespace plinkary::Settings {
namespace {

namespace fs = std::filesystem;

Json Load() {
    const fs::path file = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data/config/settings.json";
    try {
        return fs::exists(file) ? ParseJson(Files::Read(file)) : Json();
    } catch (const JsonError& error) {
        throw JsonError(file.string() + ": " + error.what());
    }
}

std::string VariableOf(std::string_view name) {
    std::string variable = "PLINKARY_";
    bool afterLowerCase = false;
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && afterLowerCase) {
            variable += '_';
        }
        variable += static_cast<char>(std::toupper(letter));
        afterLowerCase = !std::isupper(letter);
    }
    return variable;
}

} // namespace

std::optional<std::string> Find(std::string_view name) {
    if (const char* value = std::getenv(VariableOf(name).c_str())) {
        return value;
    }
    static const Json builtIn = Load();
    const Json& value = JsonMember(builtIn, name);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::string Get(std::string_view name) {
    if (auto value = Find(name)) {
        return std::move(*value);
    }
    throw std::runtime_error("The setting " + std::string(name) +
                             " is missing: add it to config/settings.json or set " + VariableOf(name));
}

} // namespace plinkary::Settings
