#pragma once

#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "menus/settings/SettingMenuConfig.h"

namespace plinkary {

class GameData;
class IExchangeManager;
class LocalizationSystem;
class UIManager;
struct ExchangeOutputData;
struct UserSetting;

/// The badge of a cell's one-time reward: the amount and the item's picture.
class ExchangeRewardView final : public Component {
public:
    /// False when the bundle has no reward to show.
    bool Setup(const ExchangeInfo& exchangeInfo);

private:
    Child<Label> _txtAmount{this, "rewardAmount"};
    Child<Image> _imgRewardIcon{this, "rewardIcon"};
};

/// A tappable line of the settings: it runs an action, opens an address, and pays a reward the first time.
class SettingCellView final : public Component {
public:
    SettingCellView& SetCellId(std::string cellId);
    SettingCellView& SetOpenUrl(OpenUrlConfig config);
    /// Pays it on the first tap, and shows its badge until then.
    SettingCellView& SetReward(std::shared_ptr<ExchangeInfo> reward);
    /// Only the badge.
    SettingCellView& SetDisplayReward(const std::shared_ptr<ExchangeInfo>& reward);
    SettingCellView& SetOnTap(Callback<> action);
    void OnTap();

    const std::string& CellId() const { return _cellId; }

private:
    void Awake() override;
    std::shared_ptr<UserSetting> GetUserSetting() const;
    void OnPaid(const ExchangeOutputData& output);
    void ShowRewardDialog(const ExchangeOutputData& output);

    Inject<LocalizationSystem> _localizeSystem{this};
    Inject<IExchangeManager> _exchangeManager{this};
    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Child<Button> _button{this, "."};
    Child<Node> _rewardSlot{this, "rewardSlot"};
    /// Made for the one line in a few that shows a reward.
    Handle<ExchangeRewardView> _rewardView;

    Callback<> _onTap;
    std::optional<OpenUrlConfig> _config;
    std::shared_ptr<ExchangeInfo> _reward;
    std::string _cellId;
    /// A second tap while the exchange runs must not pay twice.
    bool _paying = false;
};

} // namespace plinkary
