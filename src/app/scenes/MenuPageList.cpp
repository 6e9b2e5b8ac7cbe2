/*
 * Describes the pages of the main menu, pairing a tab's look with a page name, an unlock check on
 * the profile and a maker of the content.
 */
#include "app/scenes/MenuPageList.h"

#include "core/player/Profile.h"
#include "menus/main/MainMenuScreen.h"
#include "progression/story/StoryPages.h"
#include "progression/timetrial/TimeTrialScreen.h"
#include "progression/tournament/TournamentsScreen.h"

namespace plinkary {

// Versus has a null where the others name a Profile check, so no check is tied to it. OnePage
// covers a page made of a single screen type.
MenuPages MenuPageList() {
    return {{
        {{"tabVersus", "items/die", "Menu.main_menu_versus"}, "Main", nullptr, OnePage<MainMenuScreen>},
        {{"tabTournament", "items/trophy_gold", "MenuFrame.tournament"},
         "Tournament",
         &Profile::IsUnlockPageTournament,
         TournamentPages},
        {{"tabStory", "📖", "MenuFrame.story"}, "StoryMode", &Profile::IsUnlockPageStoryMode, StoryPages},
        {{"tabTimeTrial", "items/hourglass", "Menu.main_menu_time_trial"},
         "TimeTrial",
         &Profile::IsUnlockPageTimeTrial,
         OnePage<TimeTrialScreen>},
    }};
}

} // namespace plinkary
