#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"

#include <string>
#include <vector>

namespace plinkary {

class CommandVariable;
class ConsoleViewBuilder;
class DebugCommand;
struct LogEntry;

/// The console's window over the game: the folders of commands, a command's panel, the views that commands push
/// and the log. It outlasts reboots, as the console does.
class DebugConsoleView final : public Component {
public:
    /// Puts up the console's button, unless that has been done, and makes the commands.
    static DebugConsoleView& Load();
    static DebugConsoleView* Instance() { return FindObjectOfType<DebugConsoleView>(); }

    /// Shows the folder with that path, "" for the top.
    void OpenFolder(std::vector<std::string> folders);
    void OpenCommand(DebugCommand& command);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Back();
    void ShowWindow(bool visible);
    void ShowPage(int page);
    void Draw();
    void DrawFolder();
    void DrawCommand(DebugCommand& command);
    void DrawView(ConsoleViewBuilder& view);
    void AddVariable(DebugCommand& command, CommandVariable& variable);
    void AddNote(const std::string& text);
    void RunSelected();
    void AddLogLine(const LogEntry& entry);
    void DrawLog();

    Child<Node> _window{this, "consoleWindow"};
    Child<Button> _consoleButton{this, "consoleButton"};
    Child<Button> _back{this, "back"};
    Child<Label> _title{this, "frameTitle"};
    Child<Button> _viewAction{this, "viewAction"};
    Child<Button> _adsOverlay{this, "adsOverlay"};
    Child<Button> _close{this, "closeConsole"};
    Child<Button> _run{this, "runCommand"};
    Child<Dropdown> _tabs{this, "consoleTabs"};
    Child<Node> _commandsPage{this, "commandsPage"};
    Child<Node> _logPage{this, "logPage"};
    Child<Label> _path{this, "consolePath"};
    Child<ScrollArea> _list{this, "consoleList"};
    Child<ScrollArea> _logScroll{this, "consoleLog"};
    Child<Label> _logText{this, "consoleLogText"};
    Child<Button> _clearLog{this, "clearLog"};

    std::vector<std::string> _folders;
    Handle<DebugCommand> _selected;
    /// Holds the back key while the window is up.
    std::unique_ptr<Owner> _backCapture;
    /// Ends the listeners of the view drawn last.
    std::unique_ptr<Owner> _drawn = std::make_unique<Owner>();
    /// Takes what each field of the drawn panel holds.
    std::vector<Callback<>> _pendingEdits;
};

} // namespace plinkary
