/*
 * Runs the app's start-up. Start takes the component's configuration, joins its loading and
 * change-scene jobs into one sequence and runs that. The process-wide StartUp carries the state
 * across scene loads, so SoftRestart can abandon the running job, clear the bindings and load
 * scene 0, where Awake and Start begin again.
 */
#include "core/startup/Bootstrap.h"

#include "core/events/GameEventManager.h"
#include "core/jobs/GroupJob.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"

namespace plinkary {
namespace {

constexpr std::string_view rebootKey = "Reboot";

/// The latest start. It is kept apart from the component because its last jobs may unload scene 0.
struct StartUp {
    void Abandon() const {
        if (job) {
            job->Abandon();
        }
    }

    // Declared before the job, so that on destruction the job is released first.
    std::unique_ptr<BootstrapConfig> config;
    JobPtr job;
    bool isBooting = false;
    bool isRestartPending = false;
};

void LogMoment(std::string_view moment) {
    Log::Info("[Job] <color=#2e9947> Bootstrap {} Job -----> {:g} s</color>", moment,
              Time::RealtimeSinceStartup().count());
}

} // namespace

bool Bootstrap::IsBooting() {
    return ProcessWide<StartUp>().isBooting;
}

void Bootstrap::SoftRestart() {
    ProcessWide<StartUp>().Abandon();
    // Holds back a component whose Awake has run but whose Start has not; the next Awake clears
    // it.
    ProcessWide<StartUp>().isRestartPending = true;
    Container::UnbindAll();
    SceneManager::Get().LoadScene(0);
}

void Bootstrap::Reboot() {
    Log::Info("Reboot Bootstrap {:g}", Time::GameTime().count());
    // Stored in the preferences, so it stays set through later starts until SetIsReboot(false) is
    // called.
    SetIsReboot(true);
    SoftRestart();
}

bool Bootstrap::IsReboot() {
    return Preferences::Get().GetInt(rebootKey) == 1;
}

void Bootstrap::SetIsReboot(bool isReboot) {
    Preferences::Get().SetInt(rebootKey, isReboot ? 1 : 0);
}

void Bootstrap::Awake() {
    ProcessWide<StartUp>().isRestartPending = false;
}

void Bootstrap::Start() {
    // Overtaken before its first frame: its jobs would mix the old services with the new.
    if (ProcessWide<StartUp>().isRestartPending) {
        return;
    }
    LogMoment("Start");
    Container::Global().Bind<Bootstrap>(this);
    Container::Global().Bind<GameEventManager>(&ProcessWide<GameEventManager>());

    auto& startUp = ProcessWide<StartUp>();
    startUp.Abandon();
    // Released before the configuration that its jobs were made from is replaced.
    startUp.job = nullptr;
    startUp.config = std::move(_config);
    Log::Info("Bootstrap Clone Object {}", startUp.config->Name());

    startUp.job = CreateStartUp(*startUp.config);
    // Set before Run: if the jobs finished inside that call, setting it afterwards would undo the
    // reset in OnFinished.
    startUp.isBooting = true;
    startUp.job->Run();
}

const BootstrapConfig* Bootstrap::Config() {
    return ProcessWide<StartUp>().config.get();
}

JobPtr Bootstrap::CreateStartUp(BootstrapConfig& config) {
    const JobPtr loading = config.CreateLoadingJob();
    if (loading) {
        loading->OnProgressed.Connect(this, [this](Job&, float progress) {
            _progress = progress;
            Log::Info("Bootstrap Progress: {:g}", progress);
        });
    }

    auto sequence = std::make_shared<SequenceGroupJob>();
    sequence->Add(loading, config.CreateChangeSceneJob());
    sequence->OnWillStart.Connect(this, [this](Job& job) { GetContainer().Inject(job); });
    // Captures nothing of the component, unlike the handlers above, because the last job may
    // already have unloaded scene 0.
    sequence->OnFinished.Connect([] {
        LogMoment("Finish");
        ProcessWide<StartUp>().isBooting = false;
        // The frames' spare time was the start's until now.
        Engine::Get().MakeRememberedFontsAhead();
    });
    return sequence;
}

} // namespace plinkary
