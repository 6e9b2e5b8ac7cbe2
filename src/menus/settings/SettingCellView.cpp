/*
 * Handles one line of the settings: a tap runs the action, opens the address and then pays the
 * reward if it is still due. The setters return the cell so that a screen can chain them, and the
 * cell id must be set before a reward because received rewards are recorded under it. Payment goes
 * to the exchange manager, which answers through OnPaid or the failure handler; the badge follows
 * the same record of received ids.
 */
#include "menus/settings/SettingCellView.h"

#include "content/localization/LocalizationSystem.h"
#include "core/exchange/IExchangeManager.h"
#include "core/exchange/Reward.h"
#include "core/inventory/GameItem.h"
#include "core/player/UserSetting.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "foundation/Log.h"
#include "foundation/text/Format.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

namespace plinkary {
namespace {

/// The first reward of the first tier, if it names an item.
const Reward* FirstReward(const ExchangeInfo& exchangeInfo) {
    // Only the front of the first tier counts; a reward further back is not searched for. The
    // pointer leads into exchangeInfo's own data, so it must not outlive that.
    const auto& tiers = exchangeInfo.output.rewards;
    if (tiers.empty() || !tiers.front() || tiers.front()->rewards.empty()) {
        return nullptr;
    }
    const Reward& reward = tiers.front()->rewards.front();
    return reward.yieldItem ? &reward : nullptr;
}

std::string TextOf(const std::shared_ptr<TextLocalizationData>& text, SystemLanguage language) {
    return text ? text->Get(language) : "";
}

} // namespace

bool ExchangeRewardView::Setup(const ExchangeInfo& exchangeInfo) {
    const Reward* const reward = FirstReward(exchangeInfo);
    if (!reward) {
        Log::Warning("A settings reward without an item: " + exchangeInfo.id);
        return false;
    }
    _txtAmount->SetText(std::to_string(reward->maxQuantity));
    _imgRewardIcon->SetSource(reward->yieldItem->image);
    return true;
}

void SettingCellView::Awake() {
    _button->onClick.Connect(this, &SettingCellView::OnTap);
}

SettingCellView& SettingCellView::SetCellId(std::string cellId) {
    _cellId = std::move(cellId);
    return *this;
}

SettingCellView& SettingCellView::SetOpenUrl(OpenUrlConfig config) {
    _config = std::move(config);
    return *this;
}

SettingCellView& SettingCellView::SetReward(std::shared_ptr<ExchangeInfo> reward) {
    _reward = std::move(reward);
    // Passes _reward and not the parameter, which the move has emptied.
    return SetDisplayReward(_reward);
}

SettingCellView& SettingCellView::SetDisplayReward(const std::shared_ptr<ExchangeInfo>& reward) {
    const bool due = reward && !GetUserSetting()->IsReceived(_cellId);
    if (due && !_rewardView) {
        _rewardView = &Instantiate<ExchangeRewardView>(*_rewardSlot, "SettingRewardBadge");
    }
    if (_rewardView) {
        // Setup runs only when due is true, which also means that reward is not null. A bundle
        // without an item hides the badge as well.
        _rewardView->SetActive(due && _rewardView->Setup(*reward));
    }
    return *this;
}

SettingCellView& SettingCellView::SetOnTap(Callback<> action) {
    _onTap = std::move(action);
    return *this;
}

std::shared_ptr<UserSetting> SettingCellView::GetUserSetting() const {
    return _gameData->GetProfileData<UserSetting>();
}

void SettingCellView::OnTap() {
    _onTap();
    if (_config) {
        Device::Get().OpenUrl(_config->GetUrl());
    }
    // _paying covers the time until the exchange answers, and IsReceived the time after it. A cell
    // given only SetDisplayReward has no _reward and pays nothing.
    if (_reward && !_paying && !GetUserSetting()->IsReceived(_cellId)) {
        _paying = true;
        const auto onFailed = [this](int, const std::string& message) {
            // Lets a later tap try again; the badge has stayed in view.
            _paying = false;
            Log::Error("Exchange error : " + message);
        };
        // Received from now on, with the reward: a restart that pays a reward held for the disk marks it too.
        const auto received =
            RecordMark::Make(GetUserSetting(), [this](UserSetting& setting) { setting.AddReceived(_cellId); });
        _exchangeManager->Process(_reward, {this, &SettingCellView::OnPaid}, {this, onFailed}, {_cellId}, true,
                                  WhenUnsaved::Hold, {received});
    }
}

void SettingCellView::OnPaid(const ExchangeOutputData& output) {
    _paying = false;
    if (_rewardView) {
        _rewardView->SetActive(false);
    }
    ShowRewardDialog(output);
}

// A bundle that gave nothing has nothing to present, but counts as paid all the same.
void SettingCellView::ShowRewardDialog(const ExchangeOutputData& output) {
    if (output.receives.empty() || !output.receives.front().yieldItem || !output.exchangeInfo) {
        Log::Warning("Nothing to present for the settings reward of " + _cellId);
        return;
    }
    const Reward& reward = output.receives.front();
    const int quantity = reward.GetQuantity();
    const GameItem& item = *reward.yieldItem;
    const SystemLanguage language = _localizeSystem->currentLanguage;
    // A quantity of 1 takes the singular name, 2 or more the plural; 0 falls to the singular too.
    const std::string itemName = TextOf(quantity < 2 ? item.displayNameSingular : item.displayNamePlural, language);
    // The bundle's name serves as the format for the title and gets the quantity first, then the
    // item's name.
    RewardUiData data{
        .rewardIcon = item.image,
        .title = Format(TextOf(output.exchangeInfo->output.bundleName, language), quantity, itemName),
        .body = TextOf(output.exchangeInfo->output.description, language),
        .currencyId = item.id,
        .receives = quantity,
    };
    _uiManager->Show<RewardDialog>(data)->SetAnalyticName("RewardDialog");
}

} // namespace plinkary
