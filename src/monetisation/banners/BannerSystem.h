#pragma once

#include "content/images/ImageDownloader.h"
#include "engine/Object.h"
#include "monetisation/banners/IBannerSystem.h"
#include "monetisation/banners/records/BannerDatabase.h"

namespace plinkary {

class AdvertisementManager;
class IInventory;
class PVGameDatabase;

/// Walks a placement's waterfall for the first available banner, and lets banners of equal priority take turns.
class BannerSystem final : public Object, public IBannerSystem {
public:
    std::shared_ptr<BannerDatabase> GetBannerDatabase() const override;
    ImageDownloader& Downloader() override { return _downloader; }
    void Initialize() override;

    void EnterPlacement(const std::string& placementName, bool forced) override;
    void ExitPlacement(const std::string& placementName) override;

    const BannerPlacement* GetPlacement(std::string_view placementName) const override;
    std::shared_ptr<BannerConfig> GetBannerConfig(std::string_view bannerId) const override;

private:
    std::optional<WatefallInfo> Choose(const BannerPlacement& placement) const;
    bool IsAvailable(const BannerConfig* banner) const;
    void ExitUnavailablePlacements();

    Inject<PVGameDatabase> _database{this};
    Inject<AdvertisementManager> _ads{this};
    Inject<IInventory> _inventory{this};

    // By placement: how often it was entered, the banner that it shows, and the entry that it chose last.
    std::map<std::string, int> _placementsIntervalMap;
    std::map<std::string, std::shared_ptr<BannerConfig>> _activePlacementList;
    std::map<std::string, WatefallInfo> _currentWatefall;
    ImageDownloader _downloader{"crosspromote_banner"};
};

} // namespace plinkary
