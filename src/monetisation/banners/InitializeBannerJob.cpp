/*
 * Binds the system globally before any holder connects, since holders also resolve it by
 * injection, and then hooks each one to the placement signals and game events.
 */
#include "monetisation/banners/InitializeBannerJob.h"

#include "monetisation/banners/BannerHolder.h"
#include "monetisation/banners/BannerSystem.h"

namespace plinkary {

void InitializeBannerJob::Execute() {
    IBannerSystem& system = Container::Global().Bind<IBannerSystem>(std::make_shared<BannerSystem>());
    system.Initialize();
    for (BannerHolder* const holder : FindObjectsOfType<BannerHolder>()) {
        holder->Initialize(system);
        holder->RegisEvent(*_gameEvent);
    }
}

} // namespace plinkary
