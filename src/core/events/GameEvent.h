/*
 * Turns one list of events into compile-time ids and a table for looking up their names. The list
 * macro is expanded twice, once into a constant for each event and once into the table's entries,
 * so a new line in the list reaches both. An id is a hash of the group and the name, which lets a
 * template name an event by text and arrive at the same number as the constant.
 */
#pragma once

#include "foundation/text/StringHash.h"

#include <algorithm>
#include <array>
#include <string_view>

// clang-format off
/// Every game event, by group. `EVENT(UI, Show_Dialog)` becomes the constant `GameEvent::UI::Show_Dialog`.
#define PLINKARY_GAME_EVENTS(EVENT) \
    EVENT(UI, Show_Dialog) \
    EVENT(UI, Hide_Dialog) \
    EVENT(UI, Load_Scene) \
    EVENT(UI, Unload_Scene) \
    EVENT(UI, Show_Banner_Ads) \
    EVENT(UI, Hide_Banner_Ads) \
    EVENT(UI, Profile_Exit) \
    EVENT(UI, Setting_Exit) \
    EVENT(UI, Post_Round) \
    EVENT(UI, Post_Match) \
    EVENT(UI, Select_Opponent) \
    EVENT(UI, Time_Trial_Result_Enter) \
    EVENT(UI, Screen_Changed) \
    EVENT(UI, RateMe_Action) \
    EVENT(UI, EndGame_Shown) \
    EVENT(UI, Update_Profile) \
    EVENT(UI, Change_Name) \
    EVENT(UI, Help_Open) \
    EVENT(UI, Notification_Open) \
    EVENT(UI, MainMenu_Open) \
    EVENT(Shop, Purchase) \
    EVENT(Shop, Restore) \
    EVENT(Button, Menu_New_Game) \
    EVENT(Button, Menu_Free_Coin) \
    EVENT(Button, GDPR_Agree) \
    EVENT(Button, Guest_Login) \
    EVENT(Button, Facebook_Login) \
    EVENT(Button, Play) \
    EVENT(Button, Like_Category) \
    EVENT(Button, Dislike_Category) \
    EVENT(Button, Play_Round) \
    EVENT(Button, Invite_Friends) \
    EVENT(Game, Start_Round) \
    EVENT(Game, Answer) \
    EVENT(Game, Complete_Round) \
    EVENT(Game, Time_Trial_Answer) \
    EVENT(Game, Category_Purchased) \
    EVENT(Game, Accept_Challenge) \
    EVENT(Game, Decline_Challenge) \
    EVENT(Game, Start_New_Game) \
    EVENT(Game, Repeat_VS_Play) \
    EVENT(Game, Try_Disputing) \
    EVENT(Game, Assign_Avatar) \
    EVENT(Game, Assign_Frame) \
    EVENT(Game, Bonus_Completed) \
    EVENT(Game, List_Assigned) \
    EVENT(Game, Level_Up) \
    EVENT(Game, Complete_Match) \
    EVENT(Game, Assign_Badge) \
    EVENT(Game, TimeTrial_Complete) \
    EVENT(Game, Story_Begin) \
    EVENT(Game, Story_Complete) \
    EVENT(Ads, Impression_Reward_Ad) \
    EVENT(Ads, Impression_Interstitial_Ad) \
    EVENT(Ads, Impression_Native_Ad) \
    EVENT(Ads, Impression_Banner_Ad) \
    EVENT(SFX, Button) \
    EVENT(SFX, InGame) \
    EVENT(SFX, GameResult) \
    EVENT(SFX, Common) \
    EVENT(SFX, Transition) \
    EVENT(SFX, LeaderBoards) \
    EVENT(SFX, OpponentSelection) \
    EVENT(SFX, FriendProfile) \
    EVENT(SFX, RoundSummary) \
    EVENT(SFX, TimerWarningStart) \
    EVENT(SFX, TimerWarningStop) \
    EVENT(SFX, SkipTransition) \
    EVENT(SFX, Appear) \
    EVENT(BGM, MenuEnter) \
    EVENT(BGM, MenuExit) \
    EVENT(BGM, GameEnter) \
    EVENT(BGM, GameExit) \
    EVENT(BGM, ChangePitch) \
    EVENT(Common, Login_Facebook_Success) \
    EVENT(Common, Buy_Powerup_Extra_Time) \
    EVENT(Common, Buy_Powerup_Extra_Answer)
// clang-format on

namespace plinkary::GameEvent {

/// Special values of a field that holds an event id.
inline constexpr int None = 0;
inline constexpr int AnyEvent = -1;

/// The id of "Group/Event_Name": its hash, with the underscores read as spaces.
constexpr int IdOf(std::string_view path) {
    // Holds the path while its underscores are replaced. Characters past the 64th are dropped, so
    // longer paths that begin alike would share an id; the longest listed path has 31.
    std::array<char, 64> spaced{};
    // "UI/Show_Dialog" becomes "UI/Show Dialog", so both spellings give the same id. The end that
    // is returned limits the hash to the characters copied and leaves out the unused zeros.
    const auto end = std::ranges::replace_copy(path.substr(0, spaced.size()), spaced.begin(), '_', ' ').out;
    return StringHash(std::string_view(spaced.begin(), end));
}

// Reopens the group's namespace for each event, so the events of a group need not stand together
// in the list. The id depends on the text alone: moving a line keeps it, but renaming the event or
// its group changes it.
#define PLINKARY_EVENT_CONSTANT(group, name)                                                                           \
    namespace group {                                                                                                  \
    inline constexpr int name = IdOf(#group "/" #name);                                                                \
    }
PLINKARY_GAME_EVENTS(PLINKARY_EVENT_CONSTANT)
#undef PLINKARY_EVENT_CONSTANT

namespace All {

struct Entry {
    int id;
    std::string_view name;
};

#define PLINKARY_EVENT_ENTRY(group, name) Entry{group::name, #name},
// The array's size follows from the list. Entries keep the event's name without its group, so
// SFX::Button is listed as plain "Button".
inline constexpr auto all = std::to_array({PLINKARY_GAME_EVENTS(PLINKARY_EVENT_ENTRY)});
#undef PLINKARY_EVENT_ENTRY

/// The constant's name, such as "Show_Dialog"; empty for an unknown id.
constexpr std::string_view NameOf(int id) {
    // A linear search that returns the first entry with the id. GameEventTrackingButton relies on
    // the empty answer to refuse a path that is not in the list.
    const auto found = std::ranges::find(all, id, &Entry::id);
    return found == all.end() ? std::string_view() : found->name;
}

} // namespace All

} // namespace plinkary::GameEvent
