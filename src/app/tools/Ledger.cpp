/*
 * Condenses a player's progress into one JSON value, so that what the files hold can be set beside
 * what the running game holds. Ledger does the reading and works on any GameData whose profile is
 * loaded. SavedLedger loads a GameData of its own from disk and passes it in, while LiveLedger
 * passes the one in the global container. Both give null when there is no profile to read.
 */
#include "app/tools/Ledger.h"

#include "app/SavedRecords.h"
#include "core/inventory/UserInventory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/saves/LoadGameDataJob.h"
#include "core/saves/SaveLayout.h"
#include "core/saves/SimpleCrypto.h"
#include "engine/injection/Container.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/Settings.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"
#include "platform/device/DeviceServices.h"
#include "platform/purchasing/StandInPurchasingService.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"
#include "progression/story/UserStoryModeModel.h"
#include "round/match/MatchData.h"
#include "round/match/RoundData.h"
#include "round/match/UserMatch.h"

#include <algorithm>

namespace plinkary {

namespace {

/// For each match, who has finished a turn in each round.
Json FinishedTurns(const UserMatch& record) {
    // Keyed by match id, with one list of user ids per round. A match where "a" and "b" played the
    // first round and only "a" the second gives [["a","b"],["a"]].
    Json matches = Json::object();
    for (const MatchPtr& match : record.matches) {
        Json rounds = Json::array();
        for (const RoundPtr& round : match->rounds) {
            Json played = Json::array();
            // A null round is walked as an empty player list, so it still adds an empty entry and
            // later rounds keep their index.
            for (const auto& player : round ? round->players : decltype(round->players)()) {
                if (player && player->played) {
                    played.push_back(player->userId);
                }
            }
            rounds.push_back(played);
        }
        matches[match->id] = rounds;
    }
    return matches;
}

/// Matches that are over, which the game may drop once it holds more than it keeps.
Json FinishedMatches(const UserMatch& record) {
    Json finished = Json::array();
    for (const MatchPtr& match : record.matches) {
        if (match->isOver()) {
            finished.push_back(match->id);
        }
    }
    return finished;
}

/// Purchases that the store was paid for and the game has not granted: the next start delivers them.
Json HeldPurchases(const UserInventory& inventory) {
    Json held = Json::array();
    // With any other purchasing service the cast gives null, and the result is an empty list.
    const auto store = std::dynamic_pointer_cast<StandInPurchasingService>(DeviceServices::Get().purchasing);
    for (const auto& purchase : store ? store->Account().unconfirmed : decltype(store->Account().unconfirmed)()) {
        // The store may still list a purchase that the game has already granted. With T1 and T2
        // unconfirmed and T1 granted, only T2 is held.
        if (std::ranges::find(inventory.grantedTransactions, purchase.transactionId) ==
            inventory.grantedTransactions.end()) {
            held.push_back(purchase.transactionId);
        }
    }
    return held;
}

} // namespace

// The profile must be loaded, because the records are used without a null check. Rank and story
// are pairs: rank with total XP, and level index with the milestone marks.
Json Ledger(const GameData& data) {
    const auto inventory = data.GetProfileData<UserInventory>();
    const auto& experience = data.GetProfileData<UserProfile>()->profile->userExperience;
    const auto story = data.GetProfileData<UserStoryModeModel>();
    return {
        {"items", ToJsonValue(inventory->inventoryQuantities)},
        {"purchases", ToJsonValue(inventory->grantedTransactions)},
        {"heldPurchases", HeldPurchases(*inventory)},
        {"gifts", ToJsonValue(inventory->claimedGifts)},
        {"rank", {experience.currentRank, experience.totalXp}},
        {"story", {story->CurrentLevelIndex(), story->CollectedMilestoneLevelMarks}},
        {"dailyBonus", ToJsonValue(*data.GetProfileData<DailyLoginBonusUserData>())},
        {"turns", FinishedTurns(*data.GetProfileData<UserMatch>())},
        {"finished", FinishedMatches(*data.GetProfileData<UserMatch>())},
    };
}

Json SavedLedger() {
    // This replaces the shared layout and does not put the old one back. It is set before anything
    // is loaded.
    SaveLayout::Current() = SavedRecords();
    GameData saves(std::make_unique<SimpleCrypto>(Settings::Get("saveFileKey")));
    // Without a default profile folder the function leaves here, before a journal is opened or a
    // file is loaded.
    if (!std::filesystem::is_directory(Folders::PersistentData() / GameData::PROFILE_DATA_FOLDER_NAME /
                                       GameData::PROFILE_DATA_DEFAULT_NAME)) {
        return nullptr;
    }
    // Before its first start has read them, they are read as it will: with the writes that a kill cut short finished.
    if (!FailedWrites::Get().IsJournalOpen()) {
        LoadGameDataJob::OpenJournal();
    }
    saves.LoadGlobalData();
    saves.LoadDefaultProfileData();
    // The JSON has to be complete here, since the loaded data ends with this function.
    return Ledger(saves);
}

Json LiveLedger() {
    const GameData* const data = Container::Global().TryResolve<GameData>();
    return data && data->IsProfileDataLoaded() ? Ledger(*data) : Json();
}

} // namespace plinkary
