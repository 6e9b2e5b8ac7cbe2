/*
 * Draws the console's window from state that lies in two places: the commands, pushed views, log
 * lines and visibility belong to the console, while this component keeps the open folder, the
 * selected command and the tab. Taps change one or the other, and the console's signals lead back
 * to ShowWindow, Draw and AddLogLine. Draw empties the list and fills it again from the top pushed
 * view, else the selected command, else the folder. Edits go the other way: a row's listener finds
 * its variable by name, writes text into it, tells the command and saves.
 */
#include "tools/console/DebugConsoleView.h"

#include "engine/scene/Templates.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "engine/window/Input.h"
#include "foundation/text/Numbers.h"
#include "monetisation/ads/debug/KOVAView.h"
#include "tools/console/DebugConsole.h"

#include <algorithm>
#include <cmath>

namespace plinkary {
namespace {

constexpr int CommandsPage = 0;
constexpr int LogPage = 1;
// Limits the text built for the label, not the lines that the console keeps.
constexpr std::size_t ShownLogLines = 300;

// True when `folders` is the start of the command's own path: {"A"} covers commands in A and in A
// / B, and an empty path covers every command. The sizes are compared first because std::equal
// reads as many items from `own` as `folders` has.
bool IsUnder(const DebugCommand& command, const std::vector<std::string>& folders) {
    const std::vector<std::string> own = command.Folders();
    return own.size() >= folders.size() && std::equal(folders.begin(), folders.end(), own.begin());
}

std::string LogPrefix(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Exception:
        return "[E] ";
    case LogType::Warning:
        return "[W] ";
    default:
        return "";
    }
}

Node& Add(ScrollArea& list, std::string_view templateName) {
    return Templates::Get().Instantiate(templateName, list.Content());
}

} // namespace

DebugConsoleView& DebugConsoleView::Load() {
    DebugConsole& console = DebugConsole::Get();
    // Listening starts before the commands are made, so that lines logged while they are being
    // made are kept as well. Both calls stand before the check for an existing window, so a
    // repeated Load passes through them too.
    console.ListenToLog();
    console.CreateCommands();
    if (DebugConsoleView* const existing = Instance()) {
        return *existing;
    }
    DebugConsoleView& view = Instantiate<DebugConsoleView>(Node::Canvas(), "DebugConsoleView");
    view.GetNode().DontDestroyOnLoad();
    return view;
}

void DebugConsoleView::Awake() {
    DebugConsole& console = DebugConsole::Get();
    // OnDestroy takes this back, so the console does not go on counting on a window that has gone.
    console.SetHasWindow(true);
    _consoleButton->onClick.Connect(this, [] { DebugConsole::Get().RequestVisibility(true); });
    _close->onClick.Connect(this, [] { DebugConsole::Get().Hide(); });
    _back->onClick.Connect(this, &DebugConsoleView::Back);
    _run->onClick.Connect(this, &DebugConsoleView::RunSelected);
    _tabs->onValueChanged.Connect(this, &DebugConsoleView::ShowPage);
    _clearLog->onClick.Connect(this, [this] {
        DebugConsole::Get().ClearLog();
        DrawLog();
    });
    _adsOverlay->onClick.Connect(this, [] {
        KOVAView::Load().Show(true);
        DebugConsole::Get().Hide();
    });
    _viewAction->onClick.Connect(this, [] {
        DebugConsole& console = DebugConsole::Get();
        if (console.Views().empty()) {
            return;
        }
        // The pointer is copied, not referenced: the action may pop this very view, and the copy
        // keeps it alive until `closeAllSubViewsOnAction` has been read.
        const std::shared_ptr<ConsoleViewBuilder> view = console.Views().back();
        view->action();
        if (view->closeAllSubViewsOnAction) {
            console.CloseSubViews();
        }
    });
    console.onVisibilityChanged.Connect(this, &DebugConsoleView::ShowWindow);
    console.onViewsChanged.Connect(this, &DebugConsoleView::Draw);
    console.onLog.Connect(this, &DebugConsoleView::AddLogLine);
}

void DebugConsoleView::Start() {
    // A request made before Awake connected the signal would have gone unheard, so the present
    // state is read once here.
    ShowWindow(DebugConsole::Get().IsVisible());
}

void DebugConsoleView::OnDestroy() {
    DebugConsole::Get().SetHasWindow(false);
}

// Swaps the window and the button that opens it, so that one of them shows at a time.
void DebugConsoleView::ShowWindow(bool visible) {
    _window->SetActive(visible);
    _consoleButton->SetActive(!visible);
    // The old capture ends before a new one is made. Hiding thus gives the back key up, and
    // showing twice in a row still leaves a single capture.
    _backCapture.reset();
    if (visible) {
        _backCapture = std::make_unique<Owner>();
        Input::Get().CaptureBack({_backCapture->GetLifetime(), [this] { Back(); }});
        // Nodes added to the canvas since the last showing would otherwise come after the window
        // in sibling order.
        GetNode().SetAsLastSibling();
        ShowPage(_tabs->GetValue());
    }
}

// Called both by the tabs and by code such as Back, so the tab is set without notice; a notice
// would call this method again. It is set before anything is drawn because Draw reads it and does
// nothing on another page.
void DebugConsoleView::ShowPage(int page) {
    _tabs->SetValueWithoutNotify(page);
    _commandsPage->SetActive(page == CommandsPage);
    _logPage->SetActive(page == LogPage);
    // Draw, which otherwise sets the title and these two buttons, returns early on the log page,
    // so they are settled here.
    if (page == LogPage) {
        _run->SetActive(false);
        _viewAction->SetActive(false);
        _title->SetKey("Console.log");
        DrawLog();
    } else {
        Draw();
    }
}

// The path comes by value, so Back can pass `_folders` itself: the copy exists before the member
// is overwritten. The selection has to go as well, since Draw would prefer it to the folder.
void DebugConsoleView::OpenFolder(std::vector<std::string> folders) {
    _folders = std::move(folders);
    _selected = nullptr;
    Draw();
}

void DebugConsoleView::OpenCommand(DebugCommand& command) {
    // Opening a command also moves to its folder, so Back leads there, even if the command was
    // opened from somewhere else.
    _folders = command.Folders();
    _selected = &command;
    Draw();
}

// Undoes one step a press, innermost first. From the log over a command in folder A, the presses
// lead to the commands page, then the folder A, then the top, and the next one hides the window.
// Pushed views, if there are any, go one by one before the command does.
void DebugConsoleView::Back() {
    DebugConsole& console = DebugConsole::Get();
    if (_tabs->GetValue() == LogPage) {
        ShowPage(CommandsPage);
    } else if (!console.Views().empty()) {
        // There is no Draw here because `onViewsChanged` is connected to it.
        console.PopView();
    } else if (_selected) {
        OpenFolder(_folders);
    } else if (!_folders.empty()) {
        _folders.pop_back();
        Draw();
    } else {
        console.Hide();
    }
}

// Rebuilds the commands page from the present state. While the log is up it skips the work, since
// ShowPage draws again on the way back.
void DebugConsoleView::Draw() {
    if (_tabs->GetValue() != CommandsPage) {
        return;
    }
    // The new owner replaces the old one before the rows are destroyed, so the last drawing's
    // end-of-edit and rebuild listeners are off by then. The pending edits refer to the same rows
    // and are dropped with them.
    _drawn = std::make_unique<Owner>();
    _pendingEdits.clear();
    // Read while the old rows still stand, for a view that wants to keep its place after a
    // rebuild.
    const float offset = _list->GetOffset();
    _list->Content().DestroyChildren();
    const auto& views = DebugConsole::Get().Views();
    _viewAction->SetActive(false);
    _run->SetActive(false);
    // Pushed views cover the selected command without clearing it, so popping the last one brings
    // its panel back.
    if (!views.empty()) {
        DrawView(*views.back());
        if (views.back()->keepScrollPosition) {
            _list->SetOffset(offset);
        } else {
            _list->ScrollToStart();
        }
        return;
    }
    _list->ScrollToStart();
    if (_selected) {
        DrawCommand(*_selected);
    } else {
        DrawFolder();
    }
}

// Lists the next level only. With A open, a command in A gets a row of its own, while commands in
// A / B and A / B / C together give one row, B. Subfolders are sorted; commands keep the console's
// order.
void DebugConsoleView::DrawFolder() {
    if (_folders.empty()) {
        _title->SetKey("Console.title");
    } else {
        _title->SetText(_folders.back());
    }
    std::string path;
    for (const std::string& folder : _folders) {
        path += folder + " / ";
    }
    _path->SetText(path);
    std::vector<std::string> subfolders;
    std::vector<DebugCommand*> here;
    for (DebugCommand* command : DebugConsole::Get().Commands()) {
        if (!IsUnder(*command, _folders)) {
            continue;
        }
        const std::vector<std::string> own = command->Folders();
        if (own.size() == _folders.size()) {
            // IsUnder has ruled out shorter paths, so a path of another length is longer and has
            // an item at this index.
            here.push_back(command);
        } else if (std::ranges::find(subfolders, own[_folders.size()]) == subfolders.end()) {
            subfolders.push_back(own[_folders.size()]);
        }
    }
    std::ranges::sort(subfolders);
    for (const std::string& folder : subfolders) {
        Node& row = Add(*_list, "ConsoleFolderRow");
        row.Set("text", folder);
        row.GetOrAddComponent<Button>().onClick.Connect(this, [this, folder] {
            std::vector<std::string> folders = _folders;
            folders.push_back(folder);
            OpenFolder(std::move(folders));
        });
    }
    for (DebugCommand* command : here) {
        Node& row = Add(*_list, "ConsoleCommandRow");
        row.Set("text", command->Title());
        row.Set("detail", command->Description());
        const Handle<DebugCommand> handle = command;
        // The handle is checked at the tap, as the command may be gone by then.
        row.GetOrAddComponent<Button>().onClick.Connect(this, [this, handle] {
            if (handle) {
                OpenCommand(*handle);
            }
        });
    }
}

void DebugConsoleView::DrawCommand(DebugCommand& command) {
    _title->SetText(command.Title());
    _path->SetText(command.Path());
    // Draw hides Run before each drawing, so folders and pushed views leave it hidden.
    _run->SetActive(true);
    if (!command.Description().empty()) {
        AddNote(command.Description());
    }
    for (const auto& variable : command.Variables()) {
        AddVariable(command, *variable);
    }
    if (command.Variables().empty()) {
        Node& note = Add(*_list, "ConsoleNote");
        note.Set("key", "Console.no_variables");
    }
}

void DebugConsoleView::AddNote(const std::string& text) {
    Add(*_list, "ConsoleNote").Set("text", text);
}

// Picks the row by the first rule that fits: a list of options, then a range on anything but a
// String, then a Bool, and a text field for the rest. An Int with both options and a range
// therefore gets the choice row.
void DebugConsoleView::AddVariable(DebugCommand& command, CommandVariable& variable) {
    if (!variable.header.empty()) {
        AddNote(variable.header);
    }
    const Handle<DebugCommand> owner = &command;
    const std::string name = variable.Name();
    // Looks the variable up afresh at each change and gives null once the command is gone. A
    // result that is not null also proves `owner` valid, so the listeners use it without another
    // check.
    const auto find = [owner, name]() -> CommandVariable* { return owner ? owner->FindVariable(name) : nullptr; };
    const std::vector<std::string> options = command.OptionsOf(variable);
    if (!options.empty()) {
        Node& row = Add(*_list, "ConsoleChoiceRow");
        row.Require("variableName").GetOrAddComponent<Label>().SetText(name);
        Dropdown& choice = row.Require("variableChoice").GetOrAddComponent<Dropdown>();
        choice.SetOptions(options);
        const Handle<Label> current = &row.Require("variableCurrent").GetOrAddComponent<Label>();
        const auto chosen = std::ranges::find(options, variable.Text());
        if (chosen != options.end()) {
            choice.SetValueWithoutNotify(static_cast<int>(chosen - options.begin()));
        } else {
            // A value that the list does not offer, such as a default outside it: nothing is picked, so that any
            // option can be, and the value shows beside the name.
            choice.GetNode().Set("currentIndex", -1);
            current->SetText(variable.Text());
        }
        choice.onValueChanged.Connect(this, [find, options, owner, current](int index) {
            // An index of -1, meaning nothing picked, or one past the list changes nothing.
            if (CommandVariable* const target = find(); target && index >= 0 && index < std::ssize(options)) {
                if (current) {
                    current->SetText("");
                }
                target->SetText(options[index]);
                // The command hears of the change before the save, so that an adjustment it makes
                // in reply is in place by then.
                owner->OnValueChanged();
                DebugConsole::Get().SaveVariables(*owner);
            }
        });
    } else if (variable.range && variable.Kind() != VariableKind::String) {
        Node& row = Add(*_list, "ConsoleSliderRow");
        row.Require("variableName").GetOrAddComponent<Label>().SetText(name);
        const Handle<Label> number = &row.Require("variableNumber").GetOrAddComponent<Label>();
        number->SetText(variable.Text());
        Slider& slider = row.Require("variableSlider").GetOrAddComponent<Slider>();
        slider.GetNode().Set("step", variable.Kind() == VariableKind::Int ? 1.0 : 0.0);
        // The range goes in before the value, so that the value is placed within the right limits.
        // Text that is no number starts at 0, and no notice is sent, so drawing the panel saves
        // nothing.
        slider.SetRange(static_cast<float>(variable.range->first), static_cast<float>(variable.range->second));
        slider.SetValueWithoutNotify(ParseFloat(variable.Text()).value_or(0));
        slider.onValueChanged.Connect(this, [find, owner, number](float value) {
            CommandVariable* const target = find();
            if (!target) {
                return;
            }
            // An Int is rounded to the nearest whole number, halves away from zero: 2.6 becomes
            // "3" and -2.5 becomes "-3". The label then shows the variable's own text, which is
            // what was kept, not what the slider sent.
            target->SetText(target->Kind() == VariableKind::Int ? fmt::format("{}", std::lround(value))
                                                                : fmt::format("{}", value));
            number->SetText(target->Text());
            owner->OnValueChanged();
            DebugConsole::Get().SaveVariables(*owner);
        });
    } else if (variable.Kind() == VariableKind::Bool) {
        Toggle& toggle = Add(*_list, "ConsoleSwitchRow").Require("variableSwitch").GetOrAddComponent<Toggle>();
        toggle.GetNode().Set("text", name);
        // Any text other than exactly "true" shows as off; the listener writes the same two words
        // back.
        toggle.SetIsOnWithoutNotify(variable.Text() == "true");
        toggle.onValueChanged.Connect(this, [find, owner](bool isOn) {
            if (CommandVariable* const target = find()) {
                target->SetText(isOn ? "true" : "false");
                owner->OnValueChanged();
                DebugConsole::Get().SaveVariables(*owner);
            }
        });
    } else {
        Node& row = Add(*_list, "ConsoleFieldRow");
        row.Require("variableName").GetOrAddComponent<Label>().SetText(name);
        TextField& field = row.Require("variableValue").GetOrAddComponent<TextField>();
        field.GetNode().Set("contentType", variable.Kind() == VariableKind::String ? "answer" : "number");
        field.SetText(variable.Text());
        const Handle<Node> error = &row.Require("variableError");
        const Handle<TextField> fieldHandle = &field;
        // The text last taken, so that the focus leaving after Enter or after a run changes nothing again.
        auto taken = std::make_shared<std::string>(variable.Text());
        // Shared by the end of an edit and by RunSelected, so it must bear being called twice.
        // With "5" taken and "7" typed, the first call stores 7 and takes it; the second finds no
        // difference and stops. Refused text shows the error, puts the kept value back in the
        // field and saves nothing. The callback is bound to the present drawing and ends with it.
        const Callback<> commit{_drawn->GetLifetime(), [find, owner, error, fieldHandle, taken] {
                                    CommandVariable* const target = find();
                                    if (!target || !fieldHandle || fieldHandle->GetText() == *taken) {
                                        return;
                                    }
                                    const bool accepted = target->SetText(fieldHandle->GetText());
                                    if (error) {
                                        error->SetActive(!accepted);
                                    }
                                    // A clamped number shows what was kept.
                                    fieldHandle->SetText(target->Text());
                                    *taken = target->Text();
                                    if (accepted) {
                                        owner->OnValueChanged();
                                        DebugConsole::Get().SaveVariables(*owner);
                                    }
                                }};
        field.onEndEdit.Connect(_drawn->GetLifetime(), [commit](const std::string&) { commit(); });
        _pendingEdits.push_back(commit);
    }
}

// Draws the top view of the stack, which is what Draw passes in; the weak pointer below relies on
// that.
void DebugConsoleView::DrawView(ConsoleViewBuilder& view) {
    _title->SetText(view.title);
    _path->SetText("");
    // The icon decides whether the action button shows at all.
    if (!view.actionIcon.empty()) {
        _viewAction->SetActive(true);
        _viewAction->GetNode().Set("icon", view.actionIcon);
    }
    if (view.Nodes().empty()) {
        Add(*_list, "ConsoleNote").Set("key", "Console.empty_view");
    }
    // The view's own signal will hold the listener, so a shared pointer in it would keep the view
    // alive through itself.
    const std::weak_ptr<ConsoleViewBuilder> weak = DebugConsole::Get().Views().back();
    for (const auto& node : view.Nodes()) {
        if (const auto* text = std::get_if<ConsoleViewBuilder::Text>(&node)) {
            Node& card = Add(*_list, "ConsoleTextCard");
            card.Set("heading", text->category);
            if (!text->categoryIcon.empty()) {
                card.Set("headingIcon", text->categoryIcon);
            }
            card.Require("consoleText").GetOrAddComponent<Label>().SetText(text->text);
        } else if (const auto* button = std::get_if<ConsoleViewBuilder::Button>(&node)) {
            Node& row = Add(*_list, "ConsoleActionRow");
            row.Set("text", button->label);
            // The callback is copied out of the node, so the row does not depend on the builder's
            // list staying as it is.
            row.GetOrAddComponent<Button>().onClick.Connect(this, [press = button->onPress] { press(); });
        } else if (const auto* dropdown = std::get_if<ConsoleViewBuilder::Dropdown>(&node)) {
            Node& row = Add(*_list, "ConsoleChoiceRow");
            row.Require("variableName").GetOrAddComponent<Label>().SetText(dropdown->label);
            Dropdown& choice = row.Require("variableChoice").GetOrAddComponent<Dropdown>();
            choice.SetOptions(dropdown->options);
            choice.SetValueWithoutNotify(dropdown->selectedIndex);
            choice.onValueChanged.Connect(this, [change = dropdown->onChange](int index) { change(index); });
        }
    }
    // Each drawing has a new owner, so drawing one view many times does not pile up listeners. The
    // check lets a rebuild through only while the view is still on top.
    view.onRebuild.Connect({_drawn->GetLifetime(), [this, weak] {
                                const auto& views = DebugConsole::Get().Views();
                                if (!views.empty() && views.back() == weak.lock()) {
                                    Draw();
                                }
                            }});
}

// Takes the typed fields first, so that the command runs with what they show, and redraws last.
void DebugConsoleView::RunSelected() {
    if (!_selected) {
        return;
    }
    // A value typed without Enter counts; the tap on Run may come before the field hears that it lost the focus.
    for (const Callback<>& commit : _pendingEdits) {
        commit();
    }
    DebugConsole::Get().Run(*_selected);
    // The command may have changed its variables, such as a clamped number.
    Draw();
}

// The entry itself is not needed, since DrawLog rebuilds the text from the console's lines. With
// the window hidden or another tab open nothing is built; ShowPage catches up when the log is
// opened.
void DebugConsoleView::AddLogLine(const LogEntry&) {
    if (_window->IsActiveSelf() && _tabs->GetValue() == LogPage) {
        DrawLog();
    }
}

void DebugConsoleView::DrawLog() {
    const auto& lines = DebugConsole::Get().LogLines();
    std::string text;
    // With 450 lines drawing starts at 150; with 200 it starts at 0. The comparison is needed
    // because the sizes are unsigned and 200 - 300 would wrap to a huge number.
    const std::size_t first = lines.size() > ShownLogLines ? lines.size() - ShownLogLines : 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        // Messages can carry colour tags, so they pass through ToPlainText before they reach the
        // label.
        text += LogPrefix(lines[i].type) + Markup::ToPlainText(lines[i].message) + "\n";
    }
    if (text.empty()) {
        _logText->SetKey("Console.no_log");
    } else {
        _logText->SetText(text);
    }
    // Keeps the newest line in sight, also when a line arrives while the page is open.
    _logScroll->ScrollToEnd();
}

} // namespace plinkary
