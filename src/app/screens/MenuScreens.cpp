/*
 * Registers the menu's screens: login, sections, profile, settings and the bars around them. The
 * layer decides what covers what: Navigation has order 20 and lies above Screens at 10, while
 * parts that belong to a page stay among the screens.
 */
#include "app/screens/ScreenList.h"
#include "menus/leaderboard/LeaderBoardScreen.h"
#include "menus/login/AccountCreationScreen.h"
#include "menus/login/LoginScreen.h"
#include "menus/login/TitleUi.h"
#include "menus/navigation/NavigationBar.h"
#include "menus/profile/FriendProfileScreen.h"
#include "menus/profile/ProfileScreen.h"
#include "menus/sections/MenuFrameParts.h"
#include "menus/sections/SectionAUI.h"
#include "menus/sections/SectionBUI.h"
#include "menus/sections/SectionHolder.h"
#include "menus/settings/FollowUsScreen.h"
#include "menus/settings/SettingScreen.h"
#include "menus/topics/FollowedCategoriesScreen.h"
#include "tools/console/gamemodes/ChangeValueDebugDialog.h"

namespace plinkary {

void AddMenuScreens(UIData& ui) {
    ui.Add<ChangeValueDebugDialog>("Game.ChangeValueDebugDialog", UIStyle::Dialog());
    // Login and account creation bring their own animation; the title screen after them does not.
    ui.Add<LoginScreen>("Game.LoginScreen", UIStyle::Screen().SelfAnimated());
    ui.Add<AccountCreationScreen>("Game.AccountCreationScreen", UIStyle::Screen().SelfAnimated());
    ui.Add<TitleUi>("Game.TitleUi", UIStyle::Screen());

    // The "Menu" scene is empty and names this holder in its StartLayers, so the menu opens
    // through it. A new name here must be repeated in AddContentScenes.
    ui.Add<SectionHolder>("Game.SectionHolder", UIStyle::On(Layers::Screens));
    // Both enter from nothing, so each is made over the spare time of two frames rather than holding up one.
    ui.Add<SectionAUI>("Game.SectionAUI", UIStyle::Screen().With(Transitions::FadeIn, {}).MadeLater());
    // Unlike SectionAUI it names no transition, but it is likewise made later.
    ui.Add<SectionBUI>("Game.SectionBUI", UIStyle::Screen().MadeLater());

    ui.Add<ProfileScreen>("Game.ProfileScreen", UIStyle::Screen());
    ui.Add<FriendProfileScreen>("Game.FriendProfileScreen", UIStyle::Screen());
    ui.Add<LeaderBoardScreen>("Game.LeaderBoardScreen", UIStyle::Screen());
    ui.Add<SettingScreen>("Game.SettingScreen", UIStyle::Screen());
    ui.Add<FollowUsScreen>("Game.FollowUsScreen", UIStyle::Screen());
    // The header shares the Navigation layer with the navigation bar below, so both stay above
    // what is on the Screens layer.
    ui.Add<HeaderUI>("Game.HeaderUI", UIStyle::On(Layers::Navigation).SelfAnimated());
    // Among the screens, so that a tab screen covers them as it covers the head they sit in.
    ui.Add<BankRollUI>("Game.BankRollUI", UIStyle::On(Layers::Screens).SelfAnimated());
    // It has the same layer and style as BankRollUI, so that the two are covered together.
    ui.Add<BonusUI>("Game.BonusUI", UIStyle::On(Layers::Screens).SelfAnimated());
    ui.Add<NavigationBar>("Game.NavigationBar", UIStyle::On(Layers::Navigation));
    ui.Add<FollowedCategoriesScreen>("Game.FollowedCategoriesScreen", UIStyle::Screen().SelfAnimated());
}

} // namespace plinkary
