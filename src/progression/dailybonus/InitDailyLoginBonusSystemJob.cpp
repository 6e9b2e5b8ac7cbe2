/*
 * Replaces the globally bound bonus service with a new one and starts it.
 */
#include "progression/dailybonus/InitDailyLoginBonusSystemJob.h"

#include "progression/dailybonus/DailyLoginBonusSystem.h"

namespace plinkary {

void InitDailyLoginBonusSystemJob::Execute() {
    const auto system = std::make_shared<DailyLoginBonusSystem>();
    // Injection has to come before `Initialize`, which reads the game data and the database.
    GetContainer().Inject(*system);
    Container::Global().Unbind<DailyLoginBonusSystem>();
    Container::Global().Bind<DailyLoginBonusSystem>(system);
    system->Initialize();
}

} // namespace plinkary
