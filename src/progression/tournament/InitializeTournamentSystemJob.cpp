/*
 * Binds one tournament system under its own type and three interfaces, so that all four lead to
 * the same state. It is initialized before the popup system is made.
 */
#include "progression/tournament/InitializeTournamentSystemJob.h"

#include "progression/tournament/TournamentPopupSystem.h"
#include "progression/tournament/TournamentSystem.h"

namespace plinkary {

void InitializeTournamentSystemJob::Execute() {
    Container& container = Container::Global();
    const auto system = std::make_shared<TournamentSystem>();
    container.Bind<TournamentSystem>(system);
    container.Bind<ITournamentMatches>(system);
    container.Bind<ITournamentRules>(system);
    container.Bind<IUnavailableFrames>(system);
    system->Initialize();
    container.BindNew<TournamentPopupSystem>().Initialize();
}

} // namespace plinkary
