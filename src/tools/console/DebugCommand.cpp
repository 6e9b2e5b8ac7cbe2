/*
 * Ties a debug command's own fields to the text that the console edits and stores. A command
 * registers fields through Variable, which wraps each in a CommandVariable holding a reference to
 * it, so SetText writes straight into the command and Execute finds the value there. Dropdown
 * options come from the variable itself or from a method of the command registered for it. The
 * command's path gives both its title and its folders.
 */
#include "tools/console/DebugCommand.h"

#include "foundation/Log.h"
#include "foundation/text/Strings.h"

#include <algorithm>
#include <cmath>

namespace plinkary {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole text must be a number: "12" passes, while "12abc" stops early and is refused, as
    // is a value too large for T.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
        return std::nullopt;
    }
    return value;
}

template <class T>
class FieldVariable final : public CommandVariable {
public:
    FieldVariable(std::string name, VariableKind kind, T& field)
        : CommandVariable(std::move(name), kind), _field(field) {}

    std::string Text() const override {
        if constexpr (std::is_same_v<T, std::string>) {
            return _field;
        } else if constexpr (std::is_same_v<T, bool>) {
            return _field ? "true" : "false";
        } else {
            return fmt::format("{}", _field);
        }
    }

    bool SetText(std::string_view text) override {
        if constexpr (std::is_same_v<T, std::string>) {
            _field = std::string(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            const std::string lower = ToLower(Trim(text));
            if (lower != "true" && lower != "false" && lower != "1" && lower != "0") {
                return false;
            }
            _field = lower == "true" || lower == "1";
        } else {
            const std::optional<T> value = ParseNumber<T>(text);
            // Parsing a float accepts "inf" and "nan", which are refused here before they reach
            // the clamp.
            if (!value || !std::isfinite(static_cast<double>(*value))) {
                return false;
            }
            // A number outside the range is moved to its nearest end, not refused: with a range of
            // 0 to 10, "25" stores 10 and SetText still returns true.
            _field = range ? static_cast<T>(std::clamp<double>(*value, range->first, range->second)) : *value;
        }
        return true;
    }

private:
    T& _field;
};

} // namespace

DebugCommand::DebugCommand(std::string path, std::string description)
    : _path(std::move(path)), _description(std::move(description)) {}

DebugCommand::~DebugCommand() = default;

std::string DebugCommand::Title() const {
    const std::size_t slash = _path.rfind('/');
    return slash == std::string::npos ? _path : _path.substr(slash + 1);
}

std::vector<std::string> DebugCommand::Folders() const {
    std::vector<std::string> folders = Split(_path, '/');
    // The last part is the title: "BrainCloud/Force Pull" leaves only "BrainCloud".
    folders.pop_back();
    return folders;
}

CommandVariable* DebugCommand::FindVariable(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_variables, [name](const auto& variable) { return variable->Name() == name; });
    return found == _variables.end() ? nullptr : found->get();
}

std::vector<std::string> DebugCommand::OptionsOf(const CommandVariable& variable) const {
    // Matched by address, not by name. The method runs at each call, so the options can follow the
    // command's present state.
    for (const auto& [owner, method] : _optionMethods) {
        if (owner == &variable) {
            return (this->*method)();
        }
    }
    return variable.Options();
}

CommandVariable& DebugCommand::Add(std::unique_ptr<CommandVariable> variable) {
    _variables.push_back(std::move(variable));
    // The vector holds pointers, so this reference, and the address kept in _optionMethods, stay
    // valid as more variables are added.
    return *_variables.back();
}

CommandVariable& DebugCommand::Variable(std::string name, bool& field) {
    return Add(std::make_unique<FieldVariable<bool>>(std::move(name), VariableKind::Bool, field));
}

CommandVariable& DebugCommand::Variable(std::string name, int& field) {
    return Add(std::make_unique<FieldVariable<int>>(std::move(name), VariableKind::Int, field));
}

CommandVariable& DebugCommand::Variable(std::string name, float& field) {
    return Add(std::make_unique<FieldVariable<float>>(std::move(name), VariableKind::Float, field));
}

CommandVariable& DebugCommand::Variable(std::string name, std::string& field) {
    return Add(std::make_unique<FieldVariable<std::string>>(std::move(name), VariableKind::String, field));
}

// Logs once for each failed HasServices call, naming the command but not the service that is
// missing.
void DebugCommand::ReportMissingServices() const {
    Log::Error("Inject failed: {}", _path);
}

} // namespace plinkary
