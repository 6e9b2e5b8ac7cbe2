#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class PVGameDatabase;
class UIManager;

/// How the player answered. Both are false when the dialog went away by other means.
struct RewardAdWarningResult {
    bool closeDialog = false;
    bool showRewardedAd = false;
};

/// Asks the player before a rewarded ad, at the placements where the configuration says so.
class RewardedAdWaringSystem final : public Component {
public:
    struct Param {
        std::string PlacementId;
        /// The reward to name in the question. `Icon` is a picture, such as "coin".
        int Amount = 0;
        std::string Icon;
        Callback<const RewardAdWarningResult&> ActionHide;
    };

    /// A placement without a warning gets the go-ahead at once.
    void CheckShowRewardedAdWarning(const Param& param);

private:
    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary
