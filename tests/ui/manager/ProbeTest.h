/*
 * Gives the UI manager tests screens, dialogs and a bar that report each call the manager makes on
 * them. The reports go into one process-wide story, together with those of the tests' own
 * callbacks, so a single list shows the order across UIs and callers.
 */
#pragma once

#include "support/TestLog.h"
#include "support/game/UITest.h"
#include "ui/manager/UIData.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

using Story = std::vector<std::string>;

/// Writes down what the manager asks of it.
class ProbeScreen : public BaseScreen {
public:
    void OnShow(const Param& param) override { Note("show", param); }
    void OnPush(const Param& param) override { Note("push", param); }
    void OnSetup(const Param& param) override { Note("setup", param); }
    void OnTransitionEnter(const Param& param) override { Note("entered", param); }
    void OnTransitionExit(const Param& param) override { Note("left", param); }
    void OnHide(const Param& param) override { Note("hide", param); }

protected:
    void Note(const std::string& what, const Param& param) {
        // There is no builder until the manager has taken the UI in, so earlier notes have an
        // empty name and begin with a space. Later the last known name is kept.
        _name = Builder() ? Builder()->Name : _name;
        ProcessWide<Story>().push_back(_name + " " + what + param.Text());
    }

private:
    std::string _name;
};

/// The screens "A", "B" and "C", the dialogs "D" and "E", and the bar "Bar".
class ProbeTest : public UITest {
protected:
    ProbeTest() {
        for (const char* name : {"A", "B", "C"}) {
            Data().Add<ProbeScreen>(name, UIStyle::Screen());
        }
        for (const char* name : {"D", "E"}) {
            Data().Add<ProbeScreen>(name, UIStyle::Dialog());
        }
        Data().Add<ProbeScreen>("Bar", UIStyle::On(Layers::Navigation));
    }

    static UIData& Data() { return *Ui().UiData; }

    /// What has happened since the last call.
    Story Told() {
        Settle();
        // Taking the story also empties it, so each call returns only what is new.
        return std::exchange(ProcessWide<Story>(), {});
    }

    Story Shown() {
        // Leaves the story alone, so a later Told still reports what happened in these frames.
        RunFrames(2);
        Settle();
        return GetDriver().Uis();
    }

    static Callback<const Param&> Note(std::string what) {
        // No owner is needed: the callback holds its own copy of the word and writes only to the
        // process-wide story.
        return Callback<const Param&>::Unowned(
            [what](const Param& param) { ProcessWide<Story>().push_back(what + param.Text()); });
    }
};

} // namespace plinkary
