/*
 * Runs the consent steps of start-up one after another, pausing at each screen until it completes.
 * The tracking explanation comes before the ad library starts, and the data consent comes last.
 */
#include "backend/consent/GDPRSystemJob.h"

#include "backend/consent/GDPRSubSystem.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/MarkRef.h"
#include "ui/startup/BaseInitSubSystemJob.h"

namespace plinkary {

class GDPRScreen;
class IDFAScreen;

Routine GDPRSystemJob::ExecuteCoroutine() {
    const Handle<Node> systems = MarkRef::Find(BaseInitSubSystemJob::SYSTEMS_NAME);
    // Bound before any screen opens, since `GDPRScreen` injects this component to record the
    // answer.
    const Handle consent = &Container::Global().Bind<GDPRSubSystem>(&systems->AddComponent<GDPRSubSystem>());

    if (_adLibrary) {
        if (_adLibrary->ShouldShowIDFAConsent()) {
            co_await _uiManager->Show<IDFAScreen>()->WaitComplete();
        }
        Log::Info("JAQ initialize");
        _adLibrary->Initialize();
    }
    if (!consent->Gdpr()->agreedGDPR) {
        co_await _uiManager->Show<GDPRScreen>()->SetAnalyticName("GDPRScreen")->WaitComplete();
    }
}

} // namespace plinkary
