#pragma once

#include "foundation/Signal.h"

#include <string>

namespace plinkary {

class ImageDownloader;
struct BannerConfig;
struct BannerDatabase;
struct BannerPlacement;

/// Decides which banner, if any, goes with the placement that a screen has entered, and tells the holders.
class IBannerSystem {
public:
    virtual ~IBannerSystem() = default;

    virtual std::shared_ptr<BannerDatabase> GetBannerDatabase() const = 0;
    /// Keeps the pictures of the game's own banners.
    virtual ImageDownloader& Downloader() = 0;
    /// Fetches those pictures.
    virtual void Initialize() = 0;

    /// A forced entry does not wait for the placement's interval. Entering again without an exit does nothing.
    virtual void EnterPlacement(const std::string& placementName, bool forced) = 0;
    virtual void ExitPlacement(const std::string& placementName) = 0;

    virtual const BannerPlacement* GetPlacement(std::string_view placementName) const = 0;
    virtual std::shared_ptr<BannerConfig> GetBannerConfig(std::string_view bannerId) const = 0;

    Signal<const std::string&, const BannerConfig&> OnPlacementShow;
    /// Without a banner, the placement is unknown or disabled, and every holder is to empty itself.
    Signal<const std::string&, const BannerConfig*> OnPlacementHide;
};

} // namespace plinkary
