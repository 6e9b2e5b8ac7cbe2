/*
 * Registers the screens of the editor tools, the demo view and the developer tests under names
 * that begin with "Tools.", which keeps them apart from the "Game." screens.
 */
#include "app/screens/ScreenList.h"
#include "tools/demo/GameView.h"
#include "tools/devtests/DeveloperTestsScreen.h"
#include "tools/editor/ListToolUI.h"
#include "tools/editor/LoginUI.h"
#include "tools/editor/SearchToolUI.h"
#include "tools/editor/WebGLpopup.h"

namespace plinkary {

void AddEditorToolScreens(UIData& ui) {
    ui.Add<LoginUI>("Tools.LoginUI", UIStyle::Screen());
    ui.Add<SearchToolUI>("Tools.SearchToolUI", UIStyle::Screen());
    // Of these tools, this one alone names its transitions, one for entering and one for leaving.
    ui.Add<ListToolUI>("Tools.ListToolUI", UIStyle::Screen().With(Transitions::ScreenIn, Transitions::ScreenOut));
    ui.Add<WebGLpopup>("Tools.WebGLpopup", UIStyle::Dialog());
    ui.Add<GameView>("Tools.GameView", UIStyle::Screen());
    ui.Add<DeveloperTestsScreen>("Tools.DeveloperTestsScreen", UIStyle::Screen());
}

} // namespace plinkary
