/*
 * Raises the signed-in player's inventory, rank and story progress to near their top, saving each
 * in turn, and then reopens the menu if it is in view. All the checks come first, so a call
 * without a signed-in player throws before anything has changed.
 */
#include "app/tools/UnlockedProfile.h"

#include "core/config/PVGameDatabase.h"
#include "core/inventory/GameItem.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/injection/Container.h"
#include "matches/ranks/Ranks.h"
#include "menus/sections/SectionHolder.h"
#include "progression/story/UserStoryModeModel.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

constexpr int Plenty = 100000;
constexpr int PlentyToUse = 50;

// The quantity the player should hold at least. Zero means that the item is left as it is.
int QuantityFor(const GameItem& item) {
    if (item.id == ItemId::Coins || item.id == ItemId::Star) {
        return Plenty;
    }
    // Without ads the ad paths would go untried; the placeholders are no items of their own.
    if (item.id == ItemId::RemoveAds || item.id == ItemId::RemoveAdsDurable || item.id == ItemId::MostUsed ||
        item.id == ItemId::SecondMostUsed) {
        return 0;
    }
    return item.IsMatchAnyOfTags({ItemTagCode::Useable}) ? PlentyToUse : 1;
}

} // namespace

void UnlockEverything() {
    Container& services = Container::Global();
    GameData* const gameData = services.TryResolve<GameData>();
    IInventory* const inventory = services.TryResolve<IInventory>();
    PVGameDatabase* const database = services.TryResolve<PVGameDatabase>();
    // The order matters: the profile is asked for only once the services are there and its data is
    // loaded.
    if (!gameData || !inventory || !database || !gameData->IsProfileDataLoaded() ||
        !gameData->GetProfileData<UserProfile>()->Logged()) {
        throw std::runtime_error("no player has signed in yet");
    }

    for (const auto& item : database->Get<VirtualGoods>()->virtualGoods) {
        // A null table entry counts as zero wanted and is skipped.
        if (const int wanted = item ? QuantityFor(*item) : 0; wanted > 0) {
            if (const int has = inventory->GetItemQuantity(item->id); has < wanted) {
                // Only the shortfall is added. With 50 wanted, a player who has 12 gets 38 and one
                // who has 70 keeps them, so a second run adds nothing.
                inventory->Add(item, wanted - has);
            }
        }
    }
    inventory->Save();

    if (const auto ranks = database->Get<Ranks>(); ranks && !ranks->totalXpRequired.empty()) {
        const auto profile = gameData->GetProfileData<UserProfile>();
        profile->profile->userExperience.currentRank = ranks->maxRank - 1;
        profile->profile->userExperience.CheckRankAndExperience();
        profile->Save();
    }

    const auto story = gameData->GetProfileData<UserStoryModeModel>();
    // The index counts from zero: with 40 levels the last is 39.
    story->SetCurrentLevelIndex(static_cast<int>(story->LevelInfoIds.size()) - 1);
    story->Save();

    // The menu plans its tabs, locks and header as it opens: a menu in view opens again to show the new rank.
    if (UIManager* const ui = services.TryResolve<UIManager>()) {
        if (const UIBuilderPtr menu = ui->Hide<SectionHolder>()) {
            // The menu is shown again from its own hide event, so the new one opens only after the
            // old one has gone.
            menu->AddEventOnHide({ui, [ui](const Param&) { ui->Show<SectionHolder>(); }});
        }
    }
}

} // namespace plinkary
