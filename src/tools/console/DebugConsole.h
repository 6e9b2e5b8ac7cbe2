#pragma once

#include "foundation/Log.h"
#include "tools/console/ConsoleViewBuilder.h"
#include "tools/console/DebugCommand.h"

#include <deque>
#include <memory>
#include <optional>

namespace plinkary {

/// The testers' console: every command, once each, their saved variables, the stack of views and the log.
/// It lasts as long as the process, through reboots; only its services are injected afresh.
class DebugConsole final : public Owner {
public:
    static DebugConsole& Get();

    /// Whether this run may open the console: a development build, or the launch flag.
    static bool IsAllowed();
    static void Allow(bool allowed);

    /// Makes the commands, restores their variables and tells whoever waits for them. Once only.
    void CreateCommands();
    bool IsCommandsCreated() const { return _created; }
    std::vector<DebugCommand*> Commands() const;
    DebugCommand* Find(std::string_view path) const;
    Signal<const std::vector<DebugCommand*>&> onCommandsCreated;

    /// Runs it as its button does: keeps its variables for the next runs and closes the window unless asked not to.
    void Run(DebugCommand& command);
    /// Keeps the variable's value for the next runs.
    void SaveVariables(const DebugCommand& command) const;

    void PushView(std::shared_ptr<ConsoleViewBuilder> view);
    void PopView();
    void CloseSubViews();
    const std::vector<std::shared_ptr<ConsoleViewBuilder>>& Views() const { return _views; }
    Signal<> onViewsChanged;

    void RequestVisibility(bool visible);
    void Hide() { RequestVisibility(false); }
    bool IsVisible() const { return _visible; }
    /// Needs the window: without one, nothing happens.
    void ToggleLogWindow();
    Signal<bool> onVisibilityChanged;

    /// Opens the device's share sheet with a plain text.
    static void ShareText(const std::string& body);

    /// The lines logged since the console started to listen, oldest first.
    const std::deque<LogEntry>& LogLines() const { return _logLines; }
    void ClearLog() { _logLines.clear(); }
    Signal<const LogEntry&> onLog;
    /// Starts keeping the log. Lines from any thread arrive on the main one.
    void ListenToLog();

    /// The window is up, so `ToggleLogWindow` can work.
    void SetHasWindow(bool hasWindow) { _hasWindow = hasWindow; }

private:
    void Keep(const LogEntry& entry);
    void LoadVariables(DebugCommand& command) const;

    std::vector<std::unique_ptr<DebugCommand>> _commands;
    std::vector<std::shared_ptr<ConsoleViewBuilder>> _views;
    std::deque<LogEntry> _logLines;
    std::optional<LogListener> _listener;
    bool _created = false;
    bool _visible = false;
    bool _hasWindow = false;
};

} // namespace plinkary
