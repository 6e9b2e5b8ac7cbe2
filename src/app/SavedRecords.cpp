/*
 * Lists the classes whose data is saved and sorts them into two groups: a short one of global
 * records and a long one that belongs to the player's profile. `SlotOf` pairs each class with its
 * key, and the layout that results is handed over as a plain value. No saved data is read or
 * written here. Which group a class is in matters to the code that fetches it:
 * `FTUE_AnalyticData`, for one, is a profile record and is asked for through
 * `GameData::GetProfileData`.
 */
#include "app/SavedRecords.h"

#include "analytics/tracking/AnalyticRecords.h"
#include "backend/notifications/LocalNotificationUserData.h"
#include "backend/players/LocalCache.h"
#include "backend/versions/ForceUpdateConfig.h"
#include "core/config/OverlayDialogConfig.h"
#include "core/config/TutorialConfig.h"
#include "core/inventory/UserInventory.h"
#include "core/player/AccountRecords.h"
#include "core/player/BotResponseTime.h"
#include "core/player/DayCountData.h"
#include "core/player/UserBonus.h"
#include "core/player/UserCategory.h"
#include "core/player/UserDayPlayInfo.h"
#include "core/player/UserProfile.h"
#include "core/player/UserSetting.h"
#include "core/time/TimeData.h"
#include "core/time/TimeManager.h"
#include "foundation/json/Serializer.h"
#include "matches/friends/UserFriends.h"
#include "matches/play/ProfileBackupMatch.h"
#include "menus/bonus/BonusWinData.h"
#include "menus/sections/SectionBProfile.h"
#include "monetisation/ads/pacing/AdsRegistryData.h"
#include "progression/challenges/ChallengeEventUserData.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"
#include "progression/offers/OneTimeOfferConfig.h"
#include "progression/rating/RateMeData.h"
#include "progression/story/UserStoryModeModel.h"
#include "progression/tournament/UserTournamentModel.h"
#include "progression/updates/UpdatePopupConfig.h"
#include "round/match/UserMatch.h"
#include "round/statistics/UserStatistic.h"
#include "round/topics/FollowedCategorieUserData.h"
#include "round/tutorial/FTUEData.h"

namespace plinkary {

// The keys name the records in "Global.dat" and in the cloud copies; a profile record's file is named for its class.
// Changing either loses the players' data.
SaveLayout SavedRecords() {
    // Built afresh at each call and returned by value, so a caller owns its copy. To save a new
    // class, add a slot to one of the two lists, with a key that neither uses yet; at present no
    // class and no key occurs twice.
    SaveLayout layout;
    // In both lists the key is the class name with just its first letter in lower case, whatever
    // follows: `FTUEData` gives "fTUEData", not "ftueData", and `FTUE_AnalyticData` gives
    // "fTUE_AnalyticData". Odd spellings are part of the key as well, as in
    // "followedCategorieUserData". The string is written out by hand, so renaming a class does not
    // alter it, but a profile record's file name follows the class. Tidying up a name on either
    // side therefore reaches the stored data.
    layout.globalRecords = {
        SlotOf<OverlayDialogConfig>("overlayDialogConfig"),
        SlotOf<TutorialConfig>("tutorialConfig"),
        SlotOf<LocalNotificationUserData>("localNotificationUserData"),
        SlotOf<ForceUpdate>("forceUpdate"),
        SlotOf<GlobalGDPR>("globalGDPR"),
    };
    // One record a line, in the order of the profile.
    // clang-format off
    layout.profileRecords = {
        SlotOf<FTUE_AnalyticData>("fTUE_AnalyticData"),
        SlotOf<GeneralAnalyticData>("generalAnalyticData"),
        SlotOf<RateMeData>("rateMeData"),
        SlotOf<UserCategory>("userCategory"),
        SlotOf<UserFriends>("userFriends"),
        SlotOf<UserInventory>("userInventory"),
        SlotOf<ChallengeEventUserData>("challengeEventUserData"),
        SlotOf<DailyLoginBonusUserData>("dailyLoginBonusUserData"),
        SlotOf<CloudTimeManager>("cloudTimeManager"),
        SlotOf<TimeData>("timeData"),
        SlotOf<TimeManager>("timeManager"),
        SlotOf<AdsRegistryData>("adsRegistryData"),
        SlotOf<AdsViewData>("adsViewData"),
        SlotOf<UserBonus>("userBonus"),
        SlotOf<BotResponseTime>("botResponseTime"),
        SlotOf<UserAccount>("userAccount"),
        SlotOf<UserAppleProfile>("userAppleProfile"),
        SlotOf<UserBrainCloud>("userBrainCloud"),
        SlotOf<UserFacebookProfile>("userFacebookProfile"),
        SlotOf<UserMatch>("userMatch"),
        SlotOf<UserMatchData>("userMatchData"),
        SlotOf<UserProfile>("userProfile"),
        SlotOf<UserStatistic>("userStatistic"),
        SlotOf<UserStatisticTracking>("userStatisticTracking"),
        SlotOf<FTUEData>("fTUEData"),
        SlotOf<ProfileBackupMatch>("profileBackupMatch"),
        SlotOf<LocalCache>("localCache"),
        SlotOf<UserDayPlayInfo>("userDayPlayInfo"),
        SlotOf<BonusWinData>("bonusWinData"),
        SlotOf<FollowedCategorieUserData>("followedCategorieUserData"),
        SlotOf<SectionBProfile>("sectionBProfile"),
        SlotOf<UserSetting>("userSetting"),
        SlotOf<DayCountData>("dayCountData"),
        SlotOf<OneTimeOfferUserData>("oneTimeOfferUserData"),
        SlotOf<UserUpdatePopupProfile>("userUpdatePopupProfile"),
        SlotOf<UserTournamentModel>("userTournamentModel"),
        SlotOf<UserStoryModeModel>("userStoryModeModel"),
    };
    // clang-format on
    return layout;
}

} // namespace plinkary
