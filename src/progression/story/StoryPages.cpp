/*
 * Plans the story page for the pager, or no page at all when a service is missing or the player's
 * language has no story.
 */
#include "progression/story/StoryPages.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "engine/injection/Container.h"
#include "engine/scene/Templates.h"
#include "progression/story/StoryModeConfig.h"
#include "progression/story/StoryModeScreen.h"

namespace plinkary {

std::vector<PlannedPage> StoryPages() {
    const Container& services = Container::Global();
    const auto* const localization = services.TryResolve<LocalizationSystem>();
    const auto* const database = services.TryResolve<PVGameDatabase>();
    // The null checks come first because the language test dereferences both services.
    if (!localization || !database || !database->Get<StoryModeConfig>()->IsUserLanguageSystemAvailable(*localization)) {
        return {};
    }
    return {PlanPage<StoryModeScreen>()};
}

} // namespace plinkary
