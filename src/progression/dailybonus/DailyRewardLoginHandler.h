#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace plinkary {

class DailyLoginBonusSystem;
class GameData;
class PVGameDatabase;

enum class DailyRewardState { Today, Claimed, Unclaimed };

/// One day of the daily cycle on the bonus screen.
class DailyRewardItemInLoginBonus final : public Component {
public:
    struct Param {
        int dayTrigger = 0;
        std::string icon;
        int quantity = 0;
        DailyRewardState state = DailyRewardState::Unclaimed;
        Callback<> onClaimClicked;
    };

    void Setup(Param param);
    void OnClaimClicked();
    DailyRewardState State() const { return _param.state; }

private:
    void Awake() override;
    void InitBasicLayout();
    void UpdateViewBasedOnState();

    Child<Image> _icon{this, "rewardIcon"};
    Child<Label> _dayMark{this, "dayMark"};
    Child<Label> _quantity{this, "quantity"};
    Child<Label> _today{this, "todayText"};
    Child<Button> _claimedButton{this, "claimedButton"};
    Child<Node> _check{this, "claimedCheck"};
    Inject<DailyLoginBonusSystem> _system{this};

    /// The template's texts, each with a "{0}".
    std::string _dayMarkFormat;
    std::string _quantityFormat;
    Param _param;
};

/// The grid of the daily cycle: days before today as paid, today with its claim, the rest still to come.
class DailyRewardLoginHandler final : public Component {
public:
    /// By position in the cycle. Today counts as paid once its reward has been.
    static DailyRewardState StateOfDay(int index, int today, bool todayPaid);

    void Setup();
    void OnClaimClicked();

    std::vector<Handle<DailyRewardItemInLoginBonus>> items;

private:
    Inject<PVGameDatabase> _database{this};
    Inject<DailyLoginBonusSystem> _system{this};

    Child<Node> _cells{this, "dailyCells"};
};

} // namespace plinkary
