#include "app/startup/GameBootstrapConfig.h"

#include "core/jobs/GroupJob.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace plinkary {

JobPtr GameBootstrapConfig::CreateLoadingJob() {
    auto loading = std::make_shared<SequenceGroupJob>();
    loading->Add(std::make_shared<LambdaJob>([] { UpdateKeyAppVersion(); }));
    return loading;
}

void GameBootstrapConfig::UpdateKeyAppVersion() {
    Preferences::Get().SetString(kAppVersionKey, Device::Get().appVersion);
    Preferences::Get().Save();
}

} // namespace plinkary
