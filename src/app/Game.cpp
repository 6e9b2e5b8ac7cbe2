#include "app/Game.h"

#include "app/OnlineServices.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "foundation/Random.h"

namespace plinkary {

namespace {

void SetUpDevice(const LaunchOptions& options) {
    Folders::SetPersistentData(options.dataDir);
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    if (!options.language.empty()) {
        Device::Get().systemLanguage = LanguageFromCode(options.language);
    }
    if (!options.country.empty()) {
        Device::Get().countryCode = options.country;
    }
}

} // namespace

void ComposeGame(const LaunchOptions& options) {
    SetUpDevice(options);
    OnlineServices::Get().Connect(options.serverUrl);
}

} // namespace plinkary
