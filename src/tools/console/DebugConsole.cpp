/*
 * Holds the debug commands, the stack of views they open and the recent log, and tells the
 * console's window of changes through signals. CreateCommands builds the commands and restores
 * their saved values; Run saves the values, executes and may hide the console. Log entries are
 * passed to the main thread before they are kept.
 */
#include "tools/console/DebugConsole.h"

#include "core/debug/DebugMode.h"
#include "core/startup/Runner.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "tools/console/commands/GameCommands.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr std::size_t MaxLogLines = 2000;

// Changing a command's path or a variable's name changes the key, so the value saved under the old
// one is no longer found.
std::string VariableKey(const DebugCommand& command, const CommandVariable& variable) {
    return fmt::format("console:{}:{}", command.Path(), variable.Name());
}

} // namespace

DebugConsole& DebugConsole::Get() {
    return ProcessWide<DebugConsole>();
}

bool DebugConsole::IsAllowed() {
    return DebugMode::ToolsOffered();
}

void DebugConsole::Allow(bool allowed) {
    DebugMode::SetToolsOffered(allowed);
}

void DebugConsole::CreateCommands() {
    if (_created) {
        return;
    }
    _commands = GameCommands();
    for (const auto& command : _commands) {
        // Defaults come first so that saved values override them; the hook after loading sees the
        // final ones.
        command->InitDefaultVariableValue();
        LoadVariables(*command);
        command->OnVariableValueLoaded();
    }
    _created = true;
    onCommandsCreated.Emit(Commands());
}

std::vector<DebugCommand*> DebugConsole::Commands() const {
    std::vector<DebugCommand*> commands;
    for (const auto& command : _commands) {
        commands.push_back(command.get());
    }
    return commands;
}

DebugCommand* DebugConsole::Find(std::string_view path) const {
    const auto found = std::ranges::find_if(_commands, [path](const auto& command) { return command->Path() == path; });
    return found == _commands.end() ? nullptr : found->get();
}

void DebugConsole::Run(DebugCommand& command) {
    // Saved before running, so the input is kept even if Execute throws, and again afterwards for
    // fields that Execute changed.
    SaveVariables(command);
    Log::Info("Console: {}", command.Path());
    command.Execute();
    SaveVariables(command);
    // Read after Execute, which may clear it when it shows a view.
    if (command.shouldCloseAfterExecuted) {
        Hide();
    }
}

void DebugConsole::SaveVariables(const DebugCommand& command) const {
    for (const auto& variable : command.Variables()) {
        Preferences::Get().SetString(VariableKey(command, *variable), variable->Text());
    }
}

void DebugConsole::LoadVariables(DebugCommand& command) const {
    for (const auto& variable : command.Variables()) {
        const std::string key = VariableKey(command, *variable);
        if (Preferences::Get().HasKey(key)) {
            // Saved text that no longer fits the variable is refused by SetText, and the default
            // stays.
            variable->SetText(Preferences::Get().GetString(key));
        }
    }
}

void DebugConsole::PushView(std::shared_ptr<ConsoleViewBuilder> view) {
    // Prepared before the signal, so listeners find the view's content ready.
    view->OnPrepareToShow();
    _views.push_back(std::move(view));
    onViewsChanged.Emit();
}

void DebugConsole::PopView() {
    if (!_views.empty()) {
        _views.pop_back();
        if (!_views.empty()) {
            // The view uncovered is about to show again, so it gets to refresh itself first.
            _views.back()->OnPrepareToShow();
        }
        onViewsChanged.Emit();
    }
}

void DebugConsole::CloseSubViews() {
    _views.clear();
    onViewsChanged.Emit();
}

void DebugConsole::RequestVisibility(bool visible) {
    if (_visible != visible) {
        _visible = visible;
        onVisibilityChanged.Emit(visible);
    }
}

void DebugConsole::ToggleLogWindow() {
    if (_hasWindow) {
        RequestVisibility(!_visible);
    }
}

void DebugConsole::ShareText(const std::string& body) {
    Device::Get().ShareText(body);
}

void DebugConsole::ListenToLog() {
    if (_listener) {
        return;
    }
    _listener.emplace([this, lifetime = GetLifetime()](const LogEntry& entry) {
        // The entry is copied, as the reference may not outlive this call. The lifetime goes along
        // because the console could be gone when the task runs.
        Runner::CallOnMainThread({lifetime, [this, entry] { Keep(entry); }});
    });
}

void DebugConsole::Keep(const LogEntry& entry) {
    _logLines.push_back(entry);
    // One line is added per call, so dropping one is enough: the 2001st pushes out the oldest.
    if (_logLines.size() > MaxLogLines) {
        _logLines.pop_front();
    }
    onLog.Emit(entry);
}

} // namespace plinkary
