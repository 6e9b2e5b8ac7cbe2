#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "monetisation/ads/warning/RewardedAdWarningConfig.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

class ActionJobs;

struct RewardAdWarningParam {
    RewardedAdWarningItemInfo ItemInfo;
    int NumberCurrency = 0;
    std::string IconCurrency;
};

/// Asks whether to watch a rewarded ad, with the texts and buttons of the configuration. Its result is a
/// `RewardAdWarningResult`.
class RewardedAdWarningDialog final : public AnimatedScreen {
public:
    static constexpr std::string_view CLOSE_DIALOG = "Close";
    static constexpr std::string_view WATCH_ADS = "WatchAds";

    void OnSetup(const Param& param) override;

private:
    void Awake() override;

    std::string BodyText(const RewardAdWarningParam& param) const;
    void AddButton(const RewardedAdWarningItemInfo::ButtonInfo& info);
    void OnAction(std::string_view actionType);
    void RunAction(std::string_view actionType) const;

    Inject<ActionJobs> _actionJobs{this};
    Child<Label> _title{this, "frameTitle"};
    Child<Label> _body{this, "body"};
    Child<Node> _buttons{this, "choices"};
    Child<Button> _close{this, "close"};
};

} // namespace plinkary
