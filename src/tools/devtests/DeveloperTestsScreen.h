/*
 * Declares a bench screen that ties test components to buttons and shows their log output in one
 * label. A log listener hands entries to `Add`, which updates `_lines` and rewrites the label from
 * them.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/Log.h"
#include "tools/devtests/DeveloperTests.h"
#include "ui/screens/BaseScreen.h"

#include <deque>
#include <memory>

namespace plinkary {

/// The developer's test bench: a button for each test and the log lines that they write.
class DeveloperTestsScreen final : public BaseScreen {
public:
    // The oldest lines drop out beyond this count: a fifteenth pushes out the first.
    static constexpr std::size_t shownLines = 14;

    void OnSetup(const Param& param) override;
    void OnBack() override {}

private:
    void Awake() override;
    // Changes `_lines` and the label without a lock, so it must run on the main thread.
    void Add(const LogEntry& entry);

    Child<TestJob> _testJob{this, "."};
    Child<TimerUnitTest> _timer{this, "."};
    Child<MainAssetTest> _asset{this, "."};
    Child<MainTestGameEvent> _gameEvent{this, "."};
    // Has a node of its own, since the test scales it to zero; the other tests share one path.
    Child<TestTween> _tween{this, "tweenTarget"};
    Child<Button> _sequence{this, "sequenceJob"};
    Child<Button> _group{this, "groupJob"};
    Child<Button> _all{this, "allJob"};
    Child<Button> _timerButton{this, "timer"};
    Child<Button> _config{this, "loadConfig"};
    Child<Button> _events{this, "gameEvents"};
    Child<Button> _tweenButton{this, "tween"};
    Child<Button> _clear{this, "clearLog"};
    Child<Label> _log{this, "log"};

    std::deque<std::string> _lines;
    // Declared after the lines, so it is destroyed before them.
    std::unique_ptr<LogListener> _listener;
};

} // namespace plinkary
