/*
 * Carries out the console commands that change or report items, offers, daily bonuses, story
 * progress and banner ads. Most of them check their injected services with HasServices, fetch a
 * profile record or a config table, change it, and save the record if it is a profile. Entries in
 * config tables are edited in place and not saved here. The daily rewards share one key, the play
 * day kept in DayCountData, which selects the config entry to work on.
 */
#include "tools/console/commands/EconomyCommands.h"

#include "core/config/PVGameDatabase.h"
#include "core/config/tables/BonusConfig.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "core/player/DayCountData.h"
#include "core/player/UserBonus.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "foundation/time/DeviceClock.h"
#include "menus/bonus/BonusWinData.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/ads/library/JAQ.h"
#include "monetisation/store/catalogue/StoreRecords.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"
#include "progression/offers/OneTimeOfferConfig.h"
#include "progression/story/UserStoryModeModel.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/UserTournamentModel.h"
#include "progression/updates/UpdatePopupConfig.h"
#include "round/statistics/UserStatistic.h"

#include <algorithm>

namespace plinkary {
namespace {

// The day number that the one-time offer, win bonus and free coins lookups below all use, so those
// commands agree on what "today" is.
int PlayDay(const GameData& gameData) {
    return gameData.GetProfileData<DayCountData>()->dayPlayed;
}

/// The win bonus of today's play day; null, with a warning, when none is configured.
std::shared_ptr<BonusCoins> TodaysWinBonus(std::string_view path, const GameData& gameData,
                                           const PVGameDatabase& database) {
    auto entry = database.Get<BonusConfig>()->GetBonusCoins(PlayDay(gameData));
    if (!entry) {
        Log::Warning("{}: no win bonus is configured for play day {}", path, PlayDay(gameData));
    }
    return entry;
}

} // namespace

// Negative input counts as zero and gives "00:00:00". Each part is the remainder of the next
// larger unit: for 93784, 93784 / 86400 is 1 day, 7384 / 3600 is 2 hours, 184 / 60 is 3 minutes
// and 4 seconds are left, giving "1.02:03:04". The day part is dropped when it is zero.
std::string DurationText(int seconds) {
    seconds = std::max(0, seconds);
    const int days = seconds / 86400;
    const std::string time =
        fmt::format("{:02}:{:02}:{:02}", seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60);
    return days > 0 ? fmt::format("{}.{}", days, time) : time;
}

std::vector<std::string> ItemIdCommand::GetIds() const {
    std::vector<std::string> ids;
    // Asks for the live database through Instance and not through the injected member, and gives
    // an empty list when there is none.
    if (PVGameDatabase* const live = PVGameDatabase::Instance()) {
        for (const auto& item : live->Get<VirtualGoods>()->virtualGoods) {
            // An empty tag lets every item through; otherwise the item must carry that one tag.
            // Null entries in the table are skipped.
            if (item && (_tag.empty() || item->IsMatchAnyOfTags({_tag}))) {
                ids.push_back(item->id);
            }
        }
    }
    return ids;
}

void AddItemCommand::Execute() {
    if (HasServices(inventory, database)) {
        inventory->Add(id, quantity);
    }
}

void UnlockFrameCommand::Execute() {
    if (HasServices(inventory, database)) {
        inventory->Add(id, quantity);
    }
}

void UnlockImageCommand::Execute() {
    if (HasServices(inventory, database)) {
        inventory->Add(id, 1);
    }
}

void UnlockBadgeCommand::Execute() {
    if (HasServices(inventory, database)) {
        inventory->Add(id, 1);
    }
}

void ShowUsedItemCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    const auto& used = _gameData->GetProfileData<UserStatistic>()->statistic->usedItems;
    Log::Info("Items used: {}", used.size());
    for (const auto& [item, count] : used) {
        Log::Info("{}: {}", item, count);
    }
}

void StoreItemsCommand::Execute() {
    if (!HasServices(database)) {
        return;
    }
    // The loop variable is a reference, so the zero lands in the table's own rows; a copy would
    // leave the sales as they were.
    for (DynamicSale& sale : database->Get<StoreItems>()->dynamicSales) {
        sale.daysPlayed = 0;
    }
}

void OneTimeOfferCommand::Execute() {
    if (!HasServices(_gameDatabase, _gameData)) {
        return;
    }
    const int day = PlayDay(*_gameData);
    const auto table = _gameDatabase->Get<OneTimeOfferConfig>();
    // A missing table and a day without an offer both end up as nullopt, so the single check below
    // covers the two cases.
    const std::optional<OneTimeOfferItemConfig> offer = table ? table->GetItemConfig(day) : std::nullopt;
    if (!offer) {
        Log::Info("One-time offer: none for play day {}", day);
        return;
    }
    const auto user = _gameData->GetProfileData<OneTimeOfferUserData>();
    const std::string sinceShown =
        user->LastShownTime == -1
            ? std::string("never")
            : fmt::format("{:.2f} h ago", (TimeSystem::Now() - DateTime::FromTicks(user->LastShownTime)).TotalHours());
    Log::Info("One-time offer of play day {}: {} (product {}), last shown {}, shown {} of {}, claimed {}", day,
              offer->offerEventId, offer->IsFree() ? "none, a gift" : offer->productId, sinceShown,
              user->popupShowCount, offer->maxShowCount, user->IsClaimed(offer->offerEventId));
}

void OneTimeOfferResetCommand::Execute() {
    if (!HasServices(_gameDatabase, _gameData)) {
        return;
    }
    const auto user = _gameData->GetProfileData<OneTimeOfferUserData>();
    user->popupShowCount = 0;
    user->claimedEventIds.clear();
    user->firstLaunchTriggeredCount = 0;
    // Not "never shown": the next visit to the menu offers it again without waiting for its count of visits.
    user->LastShownTime = 0;
    user->lastShowTimeString.clear();
    user->Save();
}

void IncrementDailyLoginDayCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    const auto record = _gameData->GetProfileData<DailyLoginBonusUserData>();
    // One tick less than a full day ago, so the last check lies just inside the past 24 hours by
    // the device clock.
    record->lastDayCheck = (DeviceClock::Now() - TimeSpan::FromDays(1)).Ticks() + 1;
    // Passes one day less than was asked for: an incrementDay of 3 passes 2, and the default of 1
    // passes 0.
    record->AddContinuousLoginDay(incrementDay - 1);
    record->Save();
}

void ResetDailyLoginDayCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    const auto record = _gameData->GetProfileData<DailyLoginBonusUserData>();
    record->lastDayCheck = 0;
    record->Save();
}

void ResetUpdatePopup::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    _gameData->GetProfileData<UserUpdatePopupProfile>()->ResetUpdateShown();
}

void TournamentPowerUpCommand::Execute() {
    if (!HasServices(database)) {
        return;
    }
    // In memory only: the next start reads the shipped value again.
    database->Get<TournamentConfig>()->EnablePowerup = ShouldEnablePowerUp;
}

void ResetTourPopupCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    _gameData->GetProfileData<UserTournamentModel>()->ResetTourPopupData("");
}

void ChooseStoryModeLevelCommand::Execute() {
    if (!HasServices(_gameData)) {
        return;
    }
    const auto record = _gameData->GetProfileData<UserStoryModeModel>();
    // The console counts levels from 1 and the record from 0, so level 5 is stored as index 4.
    record->SetCurrentLevelIndex(desiredLevel - 1);
    record->Save();
}

// The fixed frame for both win bonus commands: find today's entry, let the subclass change things,
// then save. The record is fetched only once an entry is known, so a day without one leaves the
// player's progress untouched. Only the record is saved, not the entry.
void WinBonusCommand::Execute() {
    if (!HasServices(_gameData, _database)) {
        return;
    }
    const auto entry = TodaysWinBonus(Path(), *_gameData, *_database);
    if (!entry) {
        return;
    }
    const auto record = _gameData->GetProfileData<BonusWinData>();
    Change(*record, *entry);
    record->Save();
}

void SetBonusWinCommand::Change(BonusWinData& record, BonusCoins& entry) {
    // The count cannot pass what today's entry allows: with a winNumber of 3, a number of 5 is
    // stored as 3 and -1 as 0. std::clamp needs winNumber to be 0 or more.
    record.winCount = std::clamp(number, 0, entry.winNumber);
}

// Sets both halves of the wait: the moment it starts, as ticks in the player's record, and its
// length, as text in the config entry. Changing just one would measure the new length from an old
// start, or the old length from now.
void SetBonusTimeCommand::Change(BonusWinData& record, BonusCoins& entry) {
    record.lastReceiveTime = TimeSystem::Now().Ticks();
    entry.time = DurationText(_timeInSecond);
}

// The same idea as SetBonusTimeCommand, but for the free coins, whose last collection is kept as a
// DateTime and not as ticks. The day is checked first, so the record is neither changed nor saved
// when no entry exists.
void SetFreeTimeCommand::Execute() {
    if (!HasServices(_gameData, _database)) {
        return;
    }
    const auto entry = _database->Get<BonusConfig>()->GetFreeCoins(PlayDay(*_gameData));
    if (!entry) {
        Log::Warning("{}: no free coins are configured for play day {}", Path(), PlayDay(*_gameData));
        return;
    }
    const auto record = _gameData->GetProfileData<UserBonus>();
    record->freeCoins.lastCollect = TimeSystem::Now();
    entry->time = DurationText(_timeInSecond);
    record->Save();
}

void ShowBannerAdsCommand::Execute() {
    if (!HasServices(_ads, _inventory)) {
        return;
    }
    // The item is taken away and the inventory saved before the banner is requested, so the
    // request already meets the changed inventory. HideBannerAdsCommand does the reverse, putting
    // the item back before it hides the banner.
    _inventory->Remove("remove_ads", 1);
    _inventory->Save();
    _ads->HitAndShowBanner("main_hub_banner");
}

void HideBannerAdsCommand::Execute() {
    if (!HasServices(_ads, _inventory)) {
        return;
    }
    _inventory->Set("remove_ads", 1);
    _inventory->Save();
    _ads->HideBannerAds();
}

void ShowAdDebuggerCommand::Execute() {
    // Goes straight to the JAQ singleton, so there are no injected services to check.
    JAQ::Get().OpenDebug();
}

} // namespace plinkary
