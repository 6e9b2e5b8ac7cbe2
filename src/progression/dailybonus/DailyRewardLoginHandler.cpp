/*
 * Fills the grid of the daily cycle and carries a tap on today's cell to the system that pays it.
 * `Setup` hands each cell its state and a callback; a tap then runs from cell to handler to
 * system, and the cell asks the system whether the day is still due before it shows itself as
 * claimed. Cells hold their own copy of the state, so a claim changes the tapped cell alone.
 */
#include "progression/dailybonus/DailyRewardLoginHandler.h"

#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "engine/scene/Templates.h"
#include "foundation/Log.h"
#include "foundation/text/Format.h"
#include "progression/dailybonus/DailyLoginBonusSystem.h"
#include "progression/dailybonus/DailyLoginBonusUserData.h"

namespace plinkary {

void DailyRewardItemInLoginBonus::Awake() {
    _dayMarkFormat = GetNode().Get<std::string>("dayMarkFormat");
    _quantityFormat = GetNode().Get<std::string>("quantityFormat");
    _claimedButton->onClick.Connect(this, &DailyRewardItemInLoginBonus::OnClaimClicked);
    // Button and check start hidden; `UpdateViewBasedOnState` turns on what the state needs, so a
    // day still to come shows neither.
    _claimedButton->SetActive(false);
    _check->SetActive(false);
}

void DailyRewardItemInLoginBonus::Setup(Param param) {
    _param = std::move(param);
    InitBasicLayout();
    UpdateViewBasedOnState();
}

void DailyRewardItemInLoginBonus::InitBasicLayout() {
    _dayMark->SetText(Format(_dayMarkFormat, _param.dayTrigger));
    _icon->SetSource(_param.icon);
    _quantity->SetText(Format(_quantityFormat, _param.quantity));
}

void DailyRewardItemInLoginBonus::UpdateViewBasedOnState() {
    const DailyRewardState state = _param.state;
    GetNode().Set("dayState", state == DailyRewardState::Today     ? "today"
                              : state == DailyRewardState::Claimed ? "claimed"
                                                                   : "unclaimed");
    if (state == DailyRewardState::Today) {
        _today->SetActive(true);
        _dayMark->SetActive(false);
        _claimedButton->SetActive(true);
    } else if (state == DailyRewardState::Claimed) {
        _check->SetActive(true);
        _quantity->SetActive(false);
        _claimedButton->SetActive(false);
    }
}

void DailyRewardItemInLoginBonus::OnClaimClicked() {
    // A second tap after a paid claim ends here, because the state is Claimed by then.
    if (_param.state != DailyRewardState::Today) {
        return;
    }
    // The payment has to get as far as emptying the list before this returns, or the check below
    // would still find the day due.
    _param.onClaimClicked();
    // A claim that the disk refused leaves the day to be claimed.
    if (!_system->ShouldReceiveDailyReward()) {
        _param.state = DailyRewardState::Claimed;
        UpdateViewBasedOnState();
    }
}

DailyRewardState DailyRewardLoginHandler::StateOfDay(int index, int today, bool todayPaid) {
    // The index counts from 0 and today from 1: with today at 3, indexes 0 and 1 are claimed,
    // index 2 is today until paid, and index 3 is still to come.
    if (index + 1 < today || (index + 1 == today && todayPaid)) {
        return DailyRewardState::Claimed;
    }
    return index + 1 == today ? DailyRewardState::Today : DailyRewardState::Unclaimed;
}

void DailyRewardLoginHandler::Setup() {
    const auto config = _system->Config();
    if (!config) {
        return;
    }
    const auto goods = _database->Get<VirtualGoods>();
    const int today = _system->UserData()->GetCorrectDailyLoginTriggerDay(*config);
    // An empty list counts as paid, whether today was collected or the table has nothing for it.
    const bool todayPaid = !_system->ShouldReceiveDailyReward();
    const auto& rewards = config->dailyConfig.rewards;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const auto& reward = rewards[index];
        if (reward.rewardInfos.empty()) {
            Log::Error("Day {} of the daily login bonus has no reward", reward.dayTrigger);
            // A skipped day still uses up its index, so the cells after it keep their place in the
            // cycle.
            continue;
        }
        // The cell shows the first item of the day, while the payment covers the whole list.
        const auto& info = reward.rewardInfos.front();
        const auto item = goods ? goods->Get(info.id) : nullptr;
        if (!item) {
            Log::Error("The daily login bonus names the unknown item {}", info.id);
        }
        // An unknown item still gets its cell, with a blank icon, so the day does not drop out of
        // the grid.
        auto& cell = Instantiate<DailyRewardItemInLoginBonus>(*_cells);
        cell.Setup({.dayTrigger = reward.dayTrigger,
                    .icon = item ? item->image : "",
                    .quantity = info.quantity,
                    .state = StateOfDay(static_cast<int>(index), today, todayPaid),
                    .onClaimClicked = {this, &DailyRewardLoginHandler::OnClaimClicked}});
        items.emplace_back(&cell);
    }
}

void DailyRewardLoginHandler::OnClaimClicked() {
    StartCoroutine(_system->CollectDailyReward());
}

} // namespace plinkary
