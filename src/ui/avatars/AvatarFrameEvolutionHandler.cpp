/*
 * Plays one evolution as a coroutine of about three seconds once its bundle has loaded. The old
 * and new overlays are set up on two child nodes, Animate starts the motion between them, and the
 * static overlay takes over at the end. The bundle is needed only in between, so it is loaded
 * first and unloaded last.
 */
#include "ui/avatars/AvatarFrameEvolutionHandler.h"

#include "content/bundles/AssetManager.h"
#include "content/bundles/AssetManagerEx.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "foundation/text/Format.h"

namespace plinkary {
namespace {

/// What sets one step's animation apart from the others.
struct EvolutionMotion {
    PV_RECORD(EvolutionMotion, (), turns, sparks)

    int turns = 1;
    int sparks = 0;
};

} // namespace

Routine AvatarFrameEvolutionHandler::ShowFrameEvolution(int level, Handle<AvatarFrameEvolutionBehavior> staticOverlay) {
    co_await _assetManager->LoadAssetBundle(EVOLUTION_AB_NAME, AssetLoadPriority::Local);
    // Hidden so that it does not show beside the two animated overlays; the setup at the end makes
    // it active again for levels above 1.
    staticOverlay->SetActive(false);
    _before->SetupFrameEvolutionSprite(level - 1);
    _after->SetupFrameEvolutionSprite(level);
    Animate(level);

    // These waits run even when Animate found nothing to play, so the static overlay still reaches
    // its new level.
    co_await WaitForSeconds(2s);
    _gameEvent->Track(GameEvent::SFX::Common, "BonusAdded");
    co_await WaitForSeconds(1s);
    staticOverlay->SetupFrameEvolutionSprite(level);
    _assetManager->UnloadBundle(EVOLUTION_AB_NAME);
}

void AvatarFrameEvolutionHandler::Animate(int level) {
    const AssetBundlePtr bundle = _assetManager->GetLoadedAssetBundle(EVOLUTION_AB_NAME, true);
    // Animation names count from zero while levels count from one: level 3 plays
    // "Frames_Animation_1-2".
    const std::string name = Format("Frames_Animation_{0}-{1}", level - 2, level - 1);
    // Steps beyond the last overlay have no animation.
    if (!bundle || !bundle->Read(name)) {
        return;
    }
    if (const auto motion = AssetManagerEx::LoadAsset<EvolutionMotion>(*_assetManager, EVOLUTION_AB_NAME, name, true)) {
        GetNode().Set("turns", motion->turns);
        GetNode().Set("sparks", motion->sparks);
        _frameAnimator->SetTrigger("evolve");
    }
}

} // namespace plinkary
