#pragma once

#include "core/Param.h"
#include "core/jobs/Job.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "progression/nec/NECConfig.h"
#include "ui/currency/ICurrencyPrompt.h"

namespace plinkary {

class AdvertisementManager;
class IExchangeManager;
class PVGameDatabase;
class StoreManager;
class UIManager;

/// What a prompt's button hands to its job.
struct NECActionData {
    NECDialogData necData;
    NECButtonInfo buttonInfo;
};

/// A job that a configured button runs. It keeps what it is given only when that is a `NECActionData`, and lasts until
/// the callbacks that it waits for have come.
class NECActionJob : public Job {
public:
    void Setup(const Param& data);

protected:
    bool FinishAfterExecution() const override { return false; }

    std::optional<NECActionData> _necData;
};

/// Watches a rewarded ad for the currency that the button names.
class NECWatchAdsJob final : public NECActionJob {
    void Execute() override;
    void OnWarningHidden(const RewardAdWarningResult& result);
    void OnAdFinished(bool success);

    Inject<AdvertisementManager> _advertisement{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<RewardedAdWaringSystem> _rewardedAdWaringSystem{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
};

/// Buys the store item that the button names.
class NECPurchaseStoreItem final : public NECActionJob {
    void Execute() override;

    Inject<StoreManager> _storeManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UIManager> _uiManager{this};
};

/// Opens the store.
class OpenStoreJob final : public Job {
    void Execute() override;

    Inject<UIManager> _uiManager{this};
};

/// Opens the web address of the button's "androidUrl". Without one it does nothing.
class OpenUrlJob final : public NECActionJob {
public:
    static constexpr char KEY_ANDROID_URL[] = "androidUrl";
    static constexpr char KEY_IOS_URL[] = "iosUrl";

private:
    void Execute() override;
};

/// The inventory item of a button's "rewardType"; empty for another type.
std::string ItemOfRewardType(std::string_view rewardType);

} // namespace plinkary
