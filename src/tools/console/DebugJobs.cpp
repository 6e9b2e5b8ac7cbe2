/*
 * Start-up jobs that open the console where the run allows it and give its commands their
 * services.
 */
#include "tools/console/DebugJobs.h"

#include "core/startup/Bootstrap.h"
#include "engine/Time.h"
#include "monetisation/ads/debug/PlinkVornAdToggleViewAdapter.h"
#include "tools/console/DebugConsole.h"
#include "tools/console/DebugConsoleView.h"

namespace plinkary {

void InjectDebugCommandJob::Execute() {
    DebugConsole& console = DebugConsole::Get();
    if (console.IsCommandsCreated()) {
        // The commands exist already and are made once only, so waiting for the signal would be in
        // vain; this job's own container serves them at once.
        OnCommandCreated(console.Commands());
        return;
    }
    // The console outlives this job; the global container of the moment is the one to hand out.
    console.onCommandsCreated.Connect(console.GetLifetime(), [](const std::vector<DebugCommand*>& commands) {
        for (DebugCommand* command : commands) {
            Container::Global().Inject(*command);
        }
    });
}

void InjectDebugCommandJob::OnCommandCreated(const std::vector<DebugCommand*>& commands) const {
    for (DebugCommand* command : commands) {
        GetContainer().Inject(*command);
    }
}

void InitializeDebugJob::Execute() {
    // The ad hook runs only on a start that is not a reboot. Lowering the flag here uses it up,
    // while the console is loaded on either path.
    if (Bootstrap::IsReboot()) {
        Bootstrap::SetIsReboot(false);
    } else {
        Log::Info("[Job] <color=#2e9947> LogInitializeOnLoad AdLogReceiver -----> {} s</color>",
                  Time::RealtimeSinceStartup().count());
        PlinkVornAdToggleViewAdapter::OnInitializeOnLoad();
    }
    if (DebugConsole::IsAllowed()) {
        DebugConsoleView::Load();
    }
}

void LoadConsoleJob::Execute() {
    if (DebugConsole::IsAllowed()) {
        DebugConsoleView::Load();
    }
}

} // namespace plinkary
