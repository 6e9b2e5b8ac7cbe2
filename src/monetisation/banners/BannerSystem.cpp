/*
 * Turns entries and exits of placements into show and hide signals. EnterPlacement checks that the
 * placement is enabled, idle and due, lets Choose pick an entry and records its banner as active;
 * ExitPlacement removes that record. The entry chosen last outlives the exit, which is how the
 * next visit knows whose turn it is. Initialize has to run for pictures to be cached and for
 * active banners to be dropped when the remove-ads items change.
 */
#include "monetisation/banners/BannerSystem.h"

#include "content/UrlFormatter.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/banners/records/BannerActions.h"

namespace plinkary {

std::shared_ptr<BannerDatabase> BannerSystem::GetBannerDatabase() const {
    return _database->Get<BannerDatabase>();
}

const BannerPlacement* BannerSystem::GetPlacement(std::string_view placementName) const {
    return GetBannerDatabase()->GetPlacement(placementName);
}

std::shared_ptr<BannerConfig> BannerSystem::GetBannerConfig(std::string_view bannerId) const {
    return GetBannerDatabase()->GetBannerConfig(bannerId);
}

void BannerSystem::Initialize() {
    for (const auto& banner : GetBannerDatabase()->configs) {
        if (banner && banner->visualization) {
            for (const std::string& url : banner->visualization->Urls()) {
                _downloader.DownloadAndCacheImage(UrlFormatter::Format(url));
            }
        }
    }
    _inventory->RegisterListener({this, &BannerSystem::ExitUnavailablePlacements},
                                 ItemFilterById({ItemId::RemoveAds, ItemId::RemoveAdsDurable}));
}

void BannerSystem::EnterPlacement(const std::string& placementName, bool forced) {
    const BannerPlacement* const placement = GetPlacement(placementName);
    if (!placement || !placement->enable) {
        OnPlacementHide.Emit(placementName, nullptr);
        return;
    }
    // An active placement returns before the count below, so repeated entries do not use up the
    // interval.
    if (_activePlacementList.contains(placementName)) {
        return;
    }
    // With an interval of 3, the first two entries only count and the third goes on. The count is
    // not reset, so later entries pass as well; a forced entry counts too.
    if (++_placementsIntervalMap[placementName] < placement->interval && !forced) {
        return;
    }
    if (const auto entry = Choose(*placement)) {
        const auto banner = GetBannerConfig(entry->name);
        _currentWatefall[placementName] = *entry;
        // Recorded before the signal, so that a listener which exits the placement at once finds
        // it active. The banner is not null, because Choose only returns entries whose config
        // exists.
        _activePlacementList[placementName] = banner;
        OnPlacementShow.Emit(placementName, *banner);
    }
}

void BannerSystem::ExitPlacement(const std::string& placementName) {
    // Extracting first lets a listener enter the placement again, and the extracted node keeps the
    // banner alive during the signal. An inactive placement sends nothing.
    if (const auto active = _activePlacementList.extract(placementName)) {
        OnPlacementHide.Emit(active.key(), active.mapped().get());
    }
}

std::optional<WatefallInfo> BannerSystem::Choose(const BannerPlacement& placement) const {
    const std::vector<WatefallInfo>& entries = placement.waterfalls;
    const auto qualifies = [this](const WatefallInfo& entry) { return IsAvailable(GetBannerConfig(entry.name).get()); };
    const auto firstPick = std::ranges::find_if(entries, qualifies);
    if (firstPick == entries.end()) {
        return std::nullopt;
    }
    // Take A and B with priority 1, then C with 2. After A comes B; after B the search finds no
    // further 1 and returns to A. C is chosen only when neither A nor B is available.
    const auto last = _currentWatefall.find(placement.placementName);
    if (last == _currentWatefall.end() || last->second.priority != firstPick->priority) {
        return *firstPick;
    }
    // The last entry marks whose turn it is, even when it is no longer available itself.
    const auto current = std::ranges::find(entries, last->second.name, &WatefallInfo::name);
    // If the last name is not in the list, current is already the end; the bounded step stays
    // there and the first pick is returned.
    const auto next = std::find_if(std::ranges::next(current, 1, entries.end()), entries.end(), [&](const auto& entry) {
        return entry.priority == firstPick->priority && qualifies(entry);
    });
    return next == entries.end() ? *firstPick : *next;
}

bool BannerSystem::IsAvailable(const BannerConfig* banner) const {
    if (!banner || !banner->enable) {
        return false;
    }
    switch (banner->type) {
    case BannerType::EnhanceAds: {
        const auto* const action = dynamic_cast<const BannerEnhanceAdData*>(banner->action.get());
        return action && _ads->IsBannerReady(action->adPlacement);
    }
    case BannerType::NativeAds:
        return _ads->IsNativeAdReady();
    case BannerType::CrossPromotion: {
        const auto* const action = dynamic_cast<const BannerCrossPromotionData*>(banner->action.get());
        // A promotion without an action of this kind counts as available, unlike an EnhanceAds
        // banner, which needs its action to know the ad placement.
        return !action || !action->IsInstalled();
    }
    case BannerType::DisableIAP:
        return !_ads->IsRemovedAd();
    case BannerType::StoreRedirect:
        return true;
    }
    return false;
}

// Screens use other placements once ads are removed, so nobody else would leave these.
void BannerSystem::ExitUnavailablePlacements() {
    // Walks a copy, because ExitPlacement erases from the map and would invalidate the iterator
    // and the name in use.
    for (const auto& [placementName, banner] : std::map(_activePlacementList)) {
        if (!IsAvailable(banner.get())) {
            ExitPlacement(placementName);
        }
    }
}

} // namespace plinkary
