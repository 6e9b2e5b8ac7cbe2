/*
 * Recreates the library's root and its error service, then registers the error table and sets the
 * game's identity.
 */
#include "gameserver/InitializeNightloomJob.h"

#include "engine/device/Device.h"
#include "foundation/Settings.h"
#include "gameserver/Nightloom.h"
#include "gameserver/errors/NightloomErrorService.h"

namespace plinkary {

void InitializeNightloomJob::Execute() {
    // Both resets come first, since PreInitialize registers errors in the new service and a later
    // reset would lose them.
    Nightloom::Reset();
    NightloomErrorService::Reset();

    const std::string& appVersion = Device::Get().appVersion;
    Nightloom::Instance().PreInitialize();
    Nightloom::Instance().Initialize(Settings::Get("gameServerGameId"), Settings::Get("gameServerToken"), appVersion,
                                     /*isDebugBuild=*/false, appVersion);
}

} // namespace plinkary
