/*
 * Translates game events and inventory changes into named analytics events and user properties.
 * Start registers the listeners and OnDestroy removes them; in between, each game event runs
 * through four trackers, which pick out the ids they know and call a handler or send directly.
 * Parameters are built at that moment from the player's records, through small getters and the Add
 * helpers that contribute shared groups of keys. Keys such as "Days Played" and "Days_Played" are
 * distinct to the services, so changing one moves its data to another property.
 */
#include "analytics/tracking/AnalyticTracking.h"

#include "analytics/manager/AnalyticManager.h"
#include "analytics/tracking/AnalyticRecords.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/UserInventory.h"
#include "core/player/DayCountData.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "foundation/text/Strings.h"
#include "gameserver/Nightloom.h"
#include "monetisation/ads/IAdAnalytics.h"
#include "progression/rating/RateMeData.h"
#include "round/match/MatchData.h"
#include "round/statistics/UserStatistic.h"
#include "ui/avatars/AvatarCatalogue.h"

namespace plinkary {
namespace {

// An empty source text counts as not given, so the parameter always has a value unless the
// fallback itself is empty.
std::string SourceOr(const InventoryUpdateSource& source, std::string fallback) {
    return source.Source.empty() ? std::move(fallback) : source.Source;
}

// Gives empty text both when the event carries no AdImpression and when the impression lacks the
// key. The ad event is therefore still sent, with that field blank.
std::string ImpressionValue(const Param& data, const std::string& key) {
    const auto* impression = data.As<AdImpression>();
    if (!impression) {
        return {};
    }
    const auto found = impression->find(key);
    return found == impression->end() ? std::string() : found->second;
}

} // namespace

void AnalyticTracking::Start() {
    // Registers this component by pointer, so OnDestroy has to undo each registration made here.
    _gameEvent->Listen({this, &AnalyticTracking::OnEvent});
    _inventory->RegisterListener({this, &AnalyticTracking::OnCurrencyChanged},
                                 ItemFilterAnyOfTags({ItemTagCode::Currency}));
    _inventory->RegisterListener({this, &AnalyticTracking::OnItemChanged},
                                 ItemFilterById({ItemId::RemoveAds, ItemId::ExtraTime, ItemId::ExtraAnswer}));
    // Stars have a listener of their own besides the currency one: OnCurrencyChanged reports the
    // earning or spending, while OnStarChanged keeps the count per round.
    _inventory->RegisterListener({this, &AnalyticTracking::OnStarChanged}, ItemFilterById({ItemId::Star}));
    CheckVersion();
}

void AnalyticTracking::OnDestroy() {
    // The bus and the inventory outlive a reboot, which destroys this component.
    if (_gameEvent) {
        _gameEvent->Unlisten(this);
    }
    if (_inventory) {
        _inventory->RemoveListener(this);
    }
}

// Reports an app update once, by comparing the version in the player's statistics with the running
// one. When they are equal nothing is sent or changed.
void AnalyticTracking::CheckVersion() {
    const std::shared_ptr<UserStatistic> statistics = Statistics();
    const std::string& appVersion = Device::Get().appVersion;
    if (statistics->statistic->version == appVersion) {
        return;
    }
    _analytic->LogCustomEvent("Version_Update", {{"Country Code", Device::Get().countryCode},
                                                 {"Previous Version", statistics->statistic->version},
                                                 {"Current Version", appVersion}});
    // Comes last, so that the event above still carries the earlier version as "Previous Version".
    statistics->UpdateVersion();
}

// Names the last game event that went through OnEvent, which tells where the player was when
// leaving. An id for which NameOf gives no name is sent as "None".
void AnalyticTracking::OnApplicationQuit() {
    const std::string_view lastEvent = GameEvent::All::NameOf(_lastEvent);
    _analytic->LogCustomEvent("App_Closed", {{"Platform", std::string("Android")},
                                             {"Last Event", std::string(lastEvent.empty() ? "None" : lastEvent)},
                                             {"Current Version", Device::Get().appVersion},
                                             {"Country Code", Device::Get().countryCode}});
}

// The trackers are independent, so one id may be handled by more than one of them. An id that
// TrackInterface does not recognise goes on to TrackStep, which therefore sees game and ad events
// too.
void AnalyticTracking::OnEvent(int eventId, const Param& data) {
    TrackGame(eventId, data);
    TrackInterface(eventId, data);
    TrackAds(eventId, data);
    TrackTopics(eventId, data);
    // Set after the trackers, so that while they run it still holds the id of the event before.
    _lastEvent = eventId;
}

void AnalyticTracking::TrackGame(int eventId, const Param& data) {
    namespace Game = GameEvent::Game;
    namespace Common = GameEvent::Common;
    // Null unless the event carries a MatchData. The three branches that need a match test it, so
    // such an event without one is ignored here.
    const MatchPtr match = data.Shared<MatchData>();
    if (eventId == Game::Accept_Challenge) {
        _analytic->LogEvent("Player_Accept");
    } else if (eventId == Game::Decline_Challenge) {
        _analytic->LogEvent("Player_Decline");
    } else if (eventId == Common::Buy_Powerup_Extra_Time) {
        _analytic->LogEvent("Buy_Power_Up_Time");
    } else if (eventId == Common::Buy_Powerup_Extra_Answer) {
        _analytic->LogEvent("Buy_Power_Up_Answer");
    } else if (eventId == Common::Login_Facebook_Success) {
        // A successful login sends two events: a plain one, and "Facebook_Login" with the base
        // parameters.
        _analytic->LogEvent("Connect_With_Facebook");
        AnalyticParams params;
        AddBaseSet(params);
        _analytic->LogCustomEvent("Facebook_Login", params);
    } else if (eventId == Game::Repeat_VS_Play) {
        _analytic->LogCustomEvent("List_Repeat", {{"Days_Played", DaysPlayed()}, {"PlayerRank", PlayerRank()}});
    } else if (eventId == Game::Bonus_Completed) {
        AnalyticParams params;
        AddBaseSet(params);
        AddCompletedCounts(params);
        _analytic->LogCustomEvent("Bonus_Complete", params);
    } else if (eventId == Game::Try_Disputing) {
        OnDispute(data);
    } else if (eventId == Game::Level_Up) {
        // The rank is read from the profile, not from the event, so the profile must hold the new
        // rank before Level_Up is raised. "New Level" and "PlayerRank" then carry the same number.
        AnalyticParams params = {{"New Level", PlayerRank()},
                                 {"Current Version", Device::Get().appVersion},
                                 {"Country Code", Device::Get().countryCode}};
        AddCompletedCounts(params);
        params.insert_or_assign("Days Played", DaysPlayed());
        params.insert_or_assign("PlayerRank", PlayerRank());
        _analytic->LogCustomEvent("Level_Up", params);
    } else if (eventId == Game::Assign_Avatar) {
        OnAssign("Player_Profile_Avatar", "Avatar", data, false);
    } else if (eventId == Game::Assign_Frame) {
        OnAssign("Player_Profile_Frame", "Frame", data, false);
    } else if (eventId == Game::Assign_Badge) {
        OnAssign("Player_Profile_Badge", "Badge", data, true);
    } else if (eventId == Game::Story_Begin || eventId == Game::Story_Complete) {
        // Both story events share one handler; the flag picks the event name and the extra
        // completion parameters.
        OnStory(eventId == Game::Story_Complete);
    } else if (eventId == Game::Start_New_Game) {
        // Passes the raw data on without requiring a match, unlike the branches below.
        OnStartNewGame(data);
    } else if (eventId == Game::List_Assigned && match) {
        OnListAssigned(*match);
    } else if (eventId == Game::Complete_Round && match) {
        OnCompleteRound(*match);
    } else if (eventId == Game::TimeTrial_Complete && match) {
        OnTimeTrialComplete(*match);
    }
}

void AnalyticTracking::TrackInterface(int eventId, const Param& data) {
    namespace UI = GameEvent::UI;
    // Both events send just the base set, so they share its construction and differ in name and in
    // what follows.
    if (eventId == UI::Change_Name || eventId == UI::Notification_Open) {
        AnalyticParams params;
        AddBaseSet(params);
        if (eventId == UI::Notification_Open) {
            // Raised before StartSession, so that the flag is already set while the session start
            // runs.
            _openFromNotification = true;
            _analytic->LogCustomEvent("Notifcation_Open", params);
            StartSession();
        } else {
            _analytic->LogCustomEvent("Name_Changed", params);
        }
    } else if (eventId == UI::RateMe_Action && data.As<RateMeInteraction>()) {
        OnRateMe(*data.As<RateMeInteraction>());
    } else if (eventId == UI::MainMenu_Open) {
        // Reads and clears the flag in one step, so only the first opening of the main menu starts
        // a session from here. Opening a notification calls StartSession as well and leaves this
        // flag alone.
        if (std::exchange(_isFirstTimeMainMenuOpen, false)) {
            StartSession();
        }
    } else if (eventId == UI::Help_Open) {
        // The support event carries the widest set of figures: play counts, purchases, ads, coins
        // and disputes, all as they stand when help is opened.
        const Statistic& stat = Stat();
        AnalyticParams params = {{"Days_Played", DaysPlayed()},
                                 {"PlayerRank", PlayerRank()},
                                 {"Coin Total", Coins()},
                                 {"Total All Ads Watched", Statistics()->GetAllAdsWatched()},
                                 {"Current Version", Device::Get().appVersion},
                                 {"Country Code", Device::Get().countryCode}};
        AddStartedCounts(params);
        AddCompletedCounts(params);
        AddTimeTrialCounts(params);
        params.insert_or_assign("Total Units Purchased", stat.totalPurchased);
        params.insert_or_assign("Total Amount Spend USD", stat.totalMoneySpent);
        params.insert_or_assign("Disputes Sent", stat.disputesSent);
        _analytic->LogCustomEvent("Support_Opened", params);
    } else {
        TrackStep(eventId, data);
    }
}

void AnalyticTracking::TrackAds(int eventId, const Param& data) {
    // These are the two ids that OnAdWatched tells apart. It treats whatever is not a reward ad as
    // an interstitial, so a further ad event must not be let through without changing it.
    if (eventId == GameEvent::Ads::Impression_Interstitial_Ad || eventId == GameEvent::Ads::Impression_Reward_Ad) {
        OnAdWatched(eventId, data);
    }
}

void AnalyticTracking::TrackTopics(int eventId, const Param& data) {
    // Sent only when the payload is a string, since that string is the id being reported.
    if (eventId == GameEvent::Game::Category_Purchased && data.As<std::string>()) {
        _analytic->LogCustomEvent("category_purchased", {{"id", data.Text()}});
    }
}

void AnalyticTracking::OnDispute(const Param& data) {
    const std::shared_ptr<UserStatistic> statistics = Statistics();
    // The dispute is recorded before the parameters are built, so that "Disputes Sent" is read
    // after this one was tracked.
    statistics->TrackingDisputes();
    AnalyticParams params = {{"List ID", data.Text()}, {"Days_Played", DaysPlayed()}, {"PlayerRank", PlayerRank()}};
    AddCompletedCounts(params);
    params.insert_or_assign("Current Version", Device::Get().appVersion);
    params.insert_or_assign("Country Code", Device::Get().countryCode);
    params.insert_or_assign("Disputes Sent", statistics->statistic->disputesSent);
    _analytic->LogCustomEvent("Dispute", params);
}

void AnalyticTracking::OnRateMe(RateMeInteraction interaction) {
    const Statistic& stat = Stat();
    AnalyticParams params;
    AddBaseSet(params);
    AddCompletedCounts(params);
    AddStartedCounts(params);
    // The enumerator's name is what the service receives, in lower case, so renaming an enumerator
    // changes the reported value.
    params.insert_or_assign("interaction", ToLower(EnumName(interaction)));
    AddTimeTrialCounts(params);
    params.insert_or_assign("Disputes Sent", stat.disputesSent);
    params.insert_or_assign("Sessions Today", stat.userDailyTracking.sessionStarted);
    _analytic->LogCustomEvent("User_Review", params);
}

// The kind becomes part of the keys: "Frame" gives "New Frame ID" and "Previous Frame ID". Without
// an AssignTrackingData payload both ids are empty, but the event is still sent. Only the badge
// event asks for the completed counts.
void AnalyticTracking::OnAssign(std::string_view eventName, std::string_view kind, const Param& data,
                                bool withCompletedCounts) {
    const auto* assigned = data.As<AssignTrackingData>();
    AnalyticParams params = {{fmt::format("New {} ID", kind), assigned ? assigned->assignId : std::string()},
                             {fmt::format("Previous {} ID", kind), assigned ? assigned->oldId : std::string()},
                             {"Days Played", DaysPlayed()},
                             {"PlayerRank", PlayerRank()},
                             {"Current Version", Device::Get().appVersion},
                             {"Country Code", Device::Get().countryCode}};
    if (withCompletedCounts) {
        AddCompletedCounts(params);
    }
    _analytic->LogCustomEvent(std::string(eventName), params);
}

void AnalyticTracking::OnAdWatched(int eventId, const Param& data) {
    const std::shared_ptr<UserStatistic> statistics = Statistics();
    const std::string network = ImpressionValue(data, "Ad Network");
    Log::Info("AnalyticTracking -  GetAdNetwork {}", network);
    const bool isReward = eventId == GameEvent::Ads::Impression_Reward_Ad;
    // The starting parameters come from the impression and the user id; the base set and the ad
    // totals are added to the same map before the one send at the end.
    AnalyticParams params = {{"Ad Type", std::string(isReward ? "Reward" : "Interstitial")},
                             {"placement", ImpressionValue(data, "placement")},
                             {"firebaseId", Nightloom::Instance().UserID()},
                             {"Multiplier added", false},
                             {"Ad Network", network}};
    AddBaseSet(params);
    params.insert_or_assign("Watched", true);
    params.insert_or_assign("Coin Total", Coins());
    params.insert_or_assign("Total All Ads Watched", statistics->GetAllAdsWatched());
    // At least 1 is sent: a stored 0 gives 1, while a stored 5 stays 5. The other ad totals go out
    // as the statistics return them.
    params.insert_or_assign("Total Rew Ads Watched", std::max(statistics->statistic->rewardAdsWatched, 1));
    params.insert_or_assign("Total All Ads Watched Today", statistics->GetAllAdsWatchedToDay());
    _analytic->LogCustomEvent("Ad_Watched", params);
}

// Sends either the begin or the completed event of a story level. Without a story source there is
// nothing to describe, so nothing is sent.
void AnalyticTracking::OnStory(bool completed) {
    if (!_story) {
        return;
    }
    const IStoryAnalytics::Level level = _story->CurrentLevel();
    AnalyticParams params;
    if (completed) {
        // Level numbers are reported from 1, so index 0 is sent as 1. This assignment replaces the
        // whole map, so it has to come before the shared parameters are inserted. "Topic_Reroll"
        // only says whether there was a reroll, and the next key how many: 2 rerolls give true and
        // 2.
        params = {{"Level_Completed", level.index + 1},
                  {"Time Since Level Started", level.startedAt},
                  {"Topic_Reroll", level.rerolls > 0},
                  {"Topic_Reroll_Number", level.rerolls}};
    }
    params.insert_or_assign("List ID", level.categoryId);
    params.insert_or_assign("Amount Answers Needed", level.answersRequired);
    params.insert_or_assign("Current Version", Device::Get().appVersion);
    params.insert_or_assign("Country Code", Device::Get().countryCode);
    params.insert_or_assign("Days_Played", DaysPlayed());
    params.insert_or_assign("PlayerRank", PlayerRank());
    if (completed) {
        params.insert_or_assign("Single Player Level Completed Total", level.completedTotal);
        params.insert_or_assign("Single Player Level Completed Today", level.completedToday);
    }
    _analytic->LogCustomEvent(completed ? "StoryMode_Level_Completed" : "StoryMode_Begin", params);
}

// The direction goes into the event name and the value key, and the amount is sent without its
// sign. Spending 50 coins arrives as change -50 and gives "Coin_Spent" with "Value Removed" 50,
// while "Coin Total" carries the item's quantity.
void AnalyticTracking::OnCurrencyChanged(const InventoryItem& item, int change, const InventoryUpdateSource& source) {
    // Without the item info there is no id to name the currency by, so the change is not reported.
    if (!item.itemInfo) {
        return;
    }
    const std::string& id = item.itemInfo->id;
    const bool earned = change > 0;
    std::string eventName;
    std::string totalName;
    if (id == ItemId::Star) {
        eventName = earned ? "Star_Earned" : "Star_Spent";
        totalName = "Star Total";
    } else if (id == ItemId::Coins) {
        eventName = earned ? "Coin_Earned" : "Coin_Spent";
        totalName = "Coin Total";
    } else {
        // The remaining currencies share generic event names, and "currencyId" tells them apart.
        eventName = earned ? "earn_virtual_currency" : "spend_virtual_currency";
        totalName = "bankroll_total";
    }
    _analytic->LogCustomEvent(eventName,
                              {{"currencyId", id},
                               {"Scene", SourceOr(source, "unknown")},
                               {"Days Played", DaysPlayed()},
                               {"PlayerRank", PlayerRank()},
                               {"Current Version", Device::Get().appVersion},
                               {"Country Code", Device::Get().countryCode},
                               {earned ? "Value Added" : "Value Removed", static_cast<float>(std::abs(change))},
                               {totalName, item.quantity}});
}

// Handles the three items that Start registers it for. Remove Ads only updates a user property,
// while the two power-ups update a counter and send an event when one is used.
void AnalyticTracking::OnItemChanged(const InventoryItem& item, int change, const InventoryUpdateSource& source) {
    if (!item.itemInfo) {
        return;
    }
    const std::string& id = item.itemInfo->id;
    if (id == ItemId::RemoveAds) {
        // Sends whether the item is owned now, by asking the inventory instead of judging by the
        // change. The value is converted to text because MixpanelAnalytic sets only text
        // properties.
        _analytic->SetProperty("ad_remover", ValueText(_inventory->HasItem(ItemId::RemoveAds)));
        return;
    }
    // A gain is not a use, so only a falling quantity goes further.
    if (change >= 0) {
        return;
    }
    const std::shared_ptr<GeneralAnalyticData> data = AnalyticData();
    const int used = data->GetItemValue(id) + change;
    // Changes the record in memory only; the Save call below is what keeps the counter.
    data->SetItemValue(id, used);
    // Remove Ads has returned above, and the listener's filter leaves just two ids, so whatever is
    // not extra time is extra answer. A new item in that filter needs its own case here.
    const bool isTime = id == ItemId::ExtraTime;
    _analytic->SetProperty(isTime ? "time_powerup_used" : "answer_powerup_used", std::to_string(used));
    data->Save();

    AnalyticParams params = {{"Type", id}};
    // The two power-ups report their source under different keys. The same source text is sent
    // again as "List ID" below.
    params.insert_or_assign(isTime ? "Scene" : "source", SourceOr(source, isTime ? "unknown" : "unknow"));
    params.insert_or_assign("Days Played", DaysPlayed());
    params.insert_or_assign("PlayerRank", PlayerRank());
    params.insert_or_assign("Current Version", Device::Get().appVersion);
    params.insert_or_assign("Country Code", Device::Get().countryCode);
    AddStartedCounts(params);
    params.insert_or_assign("List ID", SourceOr(source, "unknown"));
    _analytic->LogCustomEvent("Power_Up_Used", params);
}

void AnalyticTracking::OnStarChanged(const InventoryItem&, int change, const InventoryUpdateSource&) {
    if (change < 0) {
        // AddStarUsed expects a positive amount, so the sign is turned: change -3 adds 3 to the
        // newest round. If no round is kept yet, the stars are not counted.
        AnalyticData()->AddStarUsed(-change);
        // Comes after the count, so that the property is set with this use already recorded.
        SetStarProperty();
    }
}

// The reference points into the player's statistics, and the shared pointer used to reach it is
// gone on return. Use it within the current handler and do not store it, because the record must
// stay alive in the game data.
Statistic& AnalyticTracking::Stat() const {
    return *Statistics()->statistic;
}

// Looks the record up on each call, so handlers work with whichever one the game data holds at
// that time.
std::shared_ptr<UserStatistic> AnalyticTracking::Statistics() const {
    return _gameData->GetProfileData<UserStatistic>();
}

// Reads DayCountData, whereas PurchaseFacts takes its days from UserDayPlayInfo, so the two
// figures come from separate records.
int AnalyticTracking::DaysPlayed() const {
    return _gameData->GetProfileData<DayCountData>()->dayPlayed;
}

int AnalyticTracking::PlayerRank() const {
    return _gameData->GetProfileData<UserProfile>()->profile->userExperience.currentRank;
}

// Asks the live inventory; SavedCoins reads the quantities in the player's record instead.
int AnalyticTracking::Coins() const {
    return _inventory->GetItemQuantity(ItemId::Coins);
}

int AnalyticTracking::SavedCoins() const {
    const ItemQuantityMap& saved = _gameData->GetProfileData<UserInventory>()->inventoryQuantities;
    // A player without a coin entry counts as having 0. Using find keeps the lookup from adding an
    // entry to the saved map.
    const auto found = saved.find(ItemId::Coins);
    return found == saved.end() ? 0 : found->second;
}

std::shared_ptr<FTUE_AnalyticData> AnalyticTracking::FtueData() const {
    return _gameData->GetProfileData<FTUE_AnalyticData>();
}

std::shared_ptr<GeneralAnalyticData> AnalyticTracking::AnalyticData() const {
    return _gameData->GetProfileData<GeneralAnalyticData>();
}

// Overwrites these four keys if they are present and leaves the others alone. It writes
// "Days_Played" with an underscore, so an event that uses "Days Played" sets that key itself, as
// Level_Up does.
void AnalyticTracking::AddBaseSet(AnalyticParams& params) const {
    params.insert_or_assign("Days_Played", DaysPlayed());
    params.insert_or_assign("PlayerRank", PlayerRank());
    params.insert_or_assign("Current Version", Device::Get().appVersion);
    params.insert_or_assign("Country Code", Device::Get().countryCode);
}

// Totals come from the statistic itself and the figures for today from its daily tracking part;
// the helpers below follow the same split.
void AnalyticTracking::AddStartedCounts(AnalyticParams& params) const {
    const Statistic& stat = Stat();
    params.insert_or_assign("Games Started Total", stat.startGame);
    params.insert_or_assign("Games Started Today", stat.userDailyTracking.gameStarted);
    params.insert_or_assign("Rounds Started Total", stat.startRound);
    params.insert_or_assign("Rounds Started Today", stat.userDailyTracking.roundStarted);
}

void AnalyticTracking::AddCompletedCounts(AnalyticParams& params) const {
    const Statistic& stat = Stat();
    params.insert_or_assign("Games Completed Total", stat.playedGame);
    params.insert_or_assign("Games Completed Today", stat.userDailyTracking.gameCompleted);
    params.insert_or_assign("Rounds Completed Total", stat.playedRound);
    params.insert_or_assign("Rounds Completed Today", stat.userDailyTracking.roundCompleted);
}

void AnalyticTracking::AddTimeTrialCounts(AnalyticParams& params) const {
    const Statistic& stat = Stat();
    params.insert_or_assign("Time Trial Completed Total", stat.timeTrialPlayed);
    params.insert_or_assign("Time Trial Completed Today", stat.userDailyTracking.playedTimeTrial);
}

} // namespace plinkary
