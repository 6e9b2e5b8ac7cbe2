#include "app/scenes/MenuPageList.h"

#include "menus/main/MainMenuScreen.h"
#include "progression/story/StoryPages.h"
#include "progression/timetrial/TimeTrialScreen.h"
#include "progression/tournament/TournamentsScreen.h"

namespace plinkary {

MenuPages MenuPageList() {
    return {{
        {{"tabVersus", "items/die", "Menu.main_menu_versus"}, OnePage<MainMenuScreen>},
        {{"tabTournament", "items/trophy_gold", "MenuFrame.tournament"}, TournamentPages},
        {{"tabStory", "📖", "MenuFrame.story"}, StoryPages},
        {{"tabTimeTrial", "items/hourglass", "Menu.main_menu_time_trial"}, OnePage<TimeTrialScreen>},
    }};
}

} // namespace plinkary
