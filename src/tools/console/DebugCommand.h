#pragma once

#include "engine/Object.h"
#include "foundation/text/EnumNames.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plinkary {

class DebugCommand;

/// How the console edits a variable.
enum class VariableKind { Bool, Int, Float, String, Choice };

/// A field of a command that the tester edits in its panel before running it.
class CommandVariable {
public:
    CommandVariable(std::string name, VariableKind kind) : _name(std::move(name)), _kind(kind) {}
    virtual ~CommandVariable() = default;

    const std::string& Name() const { return _name; }
    VariableKind Kind() const { return _kind; }

    virtual std::string Text() const = 0;
    /// False, changing nothing, when the text is not a value of the field's kind.
    virtual bool SetText(std::string_view text) = 0;
    /// The values offered in a dropdown; empty for a free field.
    virtual std::vector<std::string> Options() const { return {}; }

    /// A text shown above the variable.
    std::string header;
    std::optional<std::pair<double, double>> range;

private:
    std::string _name;
    VariableKind _kind;
};

/// One thing that a tester can do from the console, under a path of folders such as "BrainCloud/Force Pull".
///
/// Its services are `Inject` members, filled when `InjectDebugCommandJob` injects it; they may be missing in a
/// start-up that binds fewer, which `HasServices` reports.
class DebugCommand : public Object {
public:
    using OptionsMethod = std::vector<std::string> (DebugCommand::*)() const;

    explicit DebugCommand(std::string path, std::string description = {});
    ~DebugCommand() override;

    const std::string& Path() const { return _path; }
    const std::string& Description() const { return _description; }
    std::string Title() const;
    std::vector<std::string> Folders() const;
    const std::vector<std::unique_ptr<CommandVariable>>& Variables() const { return _variables; }
    CommandVariable* FindVariable(std::string_view name) const;
    /// The values that the panel offers for it; empty for a free field.
    std::vector<std::string> OptionsOf(const CommandVariable& variable) const;

    virtual void InitDefaultVariableValue() {}
    /// After the console has restored the values of the last runs.
    virtual void OnVariableValueLoaded() {}
    virtual void Execute() = 0;
    virtual void OnValueChanged() {}

    /// The console closes after `Execute` while this holds. A command that shows a view clears it.
    bool shouldCloseAfterExecuted = true;

protected:
    CommandVariable& Variable(std::string name, bool& field);
    CommandVariable& Variable(std::string name, int& field);
    CommandVariable& Variable(std::string name, float& field);
    CommandVariable& Variable(std::string name, std::string& field);
    /// A dropdown of the texts that `options` gives; the field takes the chosen one, parsed to its type.
    template <class T, class Command>
    CommandVariable& Variable(std::string name, T& field, std::vector<std::string> (Command::*options)() const) {
        CommandVariable& variable = Variable(std::move(name), field);
        _optionMethods.emplace_back(&variable, static_cast<OptionsMethod>(options));
        return variable;
    }
    template <class Enum>
        requires std::is_enum_v<Enum>
    CommandVariable& Variable(std::string name, Enum& field);

    /// Logs "Inject failed" when one of them is not bound.
    template <class... Services>
    bool HasServices(const Services&... services) const {
        if ((static_cast<bool>(services) && ...)) {
            return true;
        }
        ReportMissingServices();
        return false;
    }

private:
    CommandVariable& Add(std::unique_ptr<CommandVariable> variable);
    void ReportMissingServices() const;

    std::string _path;
    std::string _description;
    std::vector<std::unique_ptr<CommandVariable>> _variables;
    std::vector<std::pair<const CommandVariable*, OptionsMethod>> _optionMethods;
};

namespace detail {

template <class Enum>
class EnumVariable final : public CommandVariable {
public:
    EnumVariable(std::string name, Enum& field)
        : CommandVariable(std::move(name), VariableKind::Choice), _field(field) {}
    std::string Text() const override { return EnumName(_field); }
    bool SetText(std::string_view text) override {
        const std::optional<Enum> value = ParseEnum<Enum>(text);
        if (value) {
            _field = *value;
        }
        return value.has_value();
    }
    std::vector<std::string> Options() const override {
        std::vector<std::string> names;
        for (const Enum value : EnumValues<Enum>()) {
            names.push_back(EnumName(value));
        }
        return names;
    }

private:
    Enum& _field;
};

} // namespace detail

template <class Enum>
    requires std::is_enum_v<Enum>
CommandVariable& DebugCommand::Variable(std::string name, Enum& field) {
    return Add(std::make_unique<detail::EnumVariable<Enum>>(std::move(name), field));
}

} // namespace plinkary
