#include "tools/devtests/DeveloperTestsScreen.h"

#include "core/startup/Runner.h"
#include "engine/widgets/Markup.h"
#include "foundation/text/Strings.h"

namespace plinkary {

void DeveloperTestsScreen::Awake() {
    _sequence->onClick.Connect(this, [this] { _testJob->JobV2_TestSequenceGroupJob(); });
    _group->onClick.Connect(this, [this] { _testJob->JobV2_TestGroupJob(); });
    _all->onClick.Connect(this, [this] { _testJob->JobV2_TestAllJob(); });
    _timerButton->onClick.Connect(this, [this] { _timer->Run(); });
    _config->onClick.Connect(this, [this] { _asset->TestLoadConfig(); });
    _events->onClick.Connect(this, [this] { _gameEvent->Run(); });
    _tweenButton->onClick.Connect(this, [this] { _tween->Run(); });
    _clear->onClick.Connect(this, [this] {
        _lines.clear();
        _log->SetText("");
    });
}

void DeveloperTestsScreen::OnSetup(const Param&) {
    // Worker threads write too, so each line is handed to the main thread first.
    const Lifetime lifetime = GetLifetime();
    _listener = std::make_unique<LogListener>([this, lifetime](const LogEntry& entry) {
        Runner::CallOnMainThread({lifetime, [this, entry] { Add(entry); }});
    });
}

void DeveloperTestsScreen::Add(const LogEntry& entry) {
    // The timer writes a line every frame; only its latest counts.
    if (!_lines.empty() && entry.message.starts_with("Cooldown") && _lines.back().starts_with("Cooldown")) {
        _lines.pop_back();
    }
    // Some framework lines carry colour tags for a rich log view; this one shows plain text.
    _lines.push_back(Markup::ToPlainText(entry.message));
    while (_lines.size() > shownLines) {
        _lines.pop_front();
    }
    _log->SetText(Join("\n", {_lines.begin(), _lines.end()}));
}

} // namespace plinkary
