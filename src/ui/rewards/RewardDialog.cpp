/*
 * Walks through a list of rewards that the inventory already holds. `OnSetup` fills in the first,
 * and once the stage has revealed a reward it starts `FlyToBank`, which counts the amount over to
 * a bankroll. While an ad bonus is on offer the flight waits for `_canClaim`, set by a claim or by
 * the paid bonus. `MoveOn` stops the running routines and goes to the next entry or to `Leave`.
 * `_isChanging` shuts out claims in between, and toasts are held from the entrance until the stage
 * is cleared.
 */
#include "ui/rewards/RewardDialog.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemTables.h"
#include "foundation/json/Json.h"
#include "ui/ads/AdsConstant.h"
#include "ui/ads/IAds.h"
#include "ui/avatars/AvatarFrames.h"
#include "ui/avatars/FrameEvolutionScreen.h"
#include "ui/manager/UIManager.h"
#include "ui/toasts/InGameNotificationSystem.h"

#include "TranslationKeys/Common.h"

#include <limits>
#include <set>

namespace plinkary {
namespace {

constexpr int mostFlyingCopies = 30;

RewardDialog::Parameter ParseParameter(const Param& param) {
    auto parameter = param.ValueOr<RewardDialog::Parameter>({});
    if (const auto* const list = param.As<std::vector<RewardUiData>>()) {
        parameter.rewards = *list;
    } else if (const auto* const single = param.As<RewardUiData>()) {
        parameter.rewards = {*single};
    }
    // Each entry left has at least one copy to fly, which `Remainder` needs as a divisor. The list
    // may end up empty.
    std::erase_if(parameter.rewards, [](const RewardUiData& reward) { return reward.receives <= 0; });
    return parameter;
}

/// How much of the reward is still to fly once `ordinal` of `count` copies have.
int Remainder(int receives, int count, int ordinal) {
    // For 100 in 30 copies, 96 are left after the first (100 * 29 / 30, rounded down) and 0 after
    // the last. The product is taken in 64 bits, as 30 times a large `receives` would overflow an
    // int.
    return static_cast<int>(std::int64_t{receives} * (count - ordinal) / count);
}

} // namespace

void RewardDialog::Awake() {
    _claim->onClick.Connect(this, &RewardDialog::OnBack);
    _fly->intervalDelay = 0.04s;
    _fly->duration = 0.8s;
    _fly->scaleFrom = 3;
}

void RewardDialog::OnSetup(const Param& param) {
    _gameEvent->Track(GameEvent::UI::Hide_Banner_Ads, false);
    _parameter = ParseParameter(param);
    _shownIndex = 0;
    if (_parameter.rewards.empty()) {
        // With nothing to show, this makes `OnBack` do nothing, and `TransitionEnter` returns
        // early, before `Shown()` would throw on the empty list.
        _isChanging = true;
        Close();
        return;
    }
    SetupReward();
}

void RewardDialog::SetupReward() {
    const RewardUiData& reward = Shown();
    _canClaim = !reward.OffersAdBonus();
    _moveOnAfterFlight = false;

    GetNode().Set("itemId", reward.currencyId);
    GetNode().Set("itemPicture", reward.rewardIcon);
    GetNode().Set("flying", false);
    _flyingIcon->SetSource(reward.rewardIcon);
    _claim->SetText(_loc->GetString(IsLast() ? TranslationKeys::Common::claim : TranslationKeys::Common::next));
    _watchAdSlot->SetActive(reward.OffersAdBonus());
    if (reward.OffersAdBonus()) {
        WatchAd().SetText(_loc->GetString(TranslationKeys::Common::claim_x, reward.watchAdBonusRatio));
    }
    SetupBankRoll();
    ShowQuantity();
    if (reward.showNextRewardTimeLeft) {
        StartCoroutine(UpdateCountdownTimer(reward.body, reward.timeLeft));
    } else {
        _body->SetText(reward.body);
    }
}

void RewardDialog::SetupBankRoll() {
    const RewardUiData& reward = Shown();
    // The last bankroll stands in for a currency without one of its own, so the template needs at
    // least one. The target stays hidden when the inventory has no such item.
    _targetBankroll = _bankRolls.back();
    for (const Handle<BankRollView>& bankRoll : _bankRolls) {
        bankRoll->SetActive(false);
        if (bankRoll->CurrencyId() == reward.currencyId) {
            _targetBankroll = bankRoll;
        }
    }
    if (const auto held = _inventory->GetItemWithId(reward.currencyId); held && held->itemInfo) {
        // The balance leaves out what is still to be presented: with 150 coins held and entries of
        // 20 and 30 coins, the first starts from 100 and the second from 120.
        _targetBankroll->Initialize(held->itemInfo->image, std::to_string(held->quantity - StillToCome(_shownIndex)));
        _targetBankroll->SetActive(true);
    }
}

int RewardDialog::StillToCome(std::size_t first) const {
    const std::string& currency = _parameter.rewards.at(_shownIndex).currencyId;
    std::int64_t sum = 0;
    for (std::size_t i = first; i < _parameter.rewards.size(); ++i) {
        if (_parameter.rewards[i].currencyId == currency) {
            sum += _parameter.rewards[i].receives;
        }
    }
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

void RewardDialog::ShowQuantity() {
    _quantity->SetText(std::to_string(Shown().receives));
    _quantity->SetActive(Shown().receives > 1);
}

Routine RewardDialog::UpdateCountdownTimer(std::string format, TimeSpan timeLeft) {
    // Zero is shown too, so 2 s counts 00:00:02, 00:00:01, 00:00:00 and then stays. A negative
    // time starts at zero rather than skipping the loop.
    for (TimeSpan left = std::max(timeLeft, TimeSpan::Zero()); left >= TimeSpan::Zero(); left = left - 1s) {
        _body->SetText(Format(format, Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds())));
        co_await WaitForSeconds(1s);
    }
}

Routine RewardDialog::TransitionEnter(Param) {
    if (_parameter.rewards.empty()) {
        co_return;
    }
    HoldToasts(true);
    AnimationIn(true);
    co_await WaitForSeconds(2s);
}

void RewardDialog::AnimationIn(bool firstTime) {
    _isChanging = false;
    _isStageClear = false;
    canvasGroup->SetInteractable(true);
    _stage->AnimationIn({.firstTime = firstTime,
                         .withTitle = _parameter.hasTitle(),
                         .withWatchAd = Shown().OffersAdBonus(),
                         .onRewardShown = {this, [this] { StartCoroutine(FlyToBank()); }}});
    if (Shown().OffersAdBonus()) {
        StartCoroutine(CheckButtonWatchAd());
    }
}

Routine RewardDialog::FlyToBank() {
    // Over the wait, rather than all in the flight's first frame.
    _fly->Prepare(*_targetBankroll, std::min(Shown().receives, mostFlyingCopies));
    co_await WaitForSeconds(0.8s);
    co_await WaitUntil([this] { return _canClaim; });
    if (Shown().OffersAdBonus()) {
        // A paid ad may have multiplied the amount during the wait, so the new figure stands for a
        // moment before it flies.
        ShowQuantity();
        co_await WaitForSeconds(0.8s);
    }
    PlayFlySound();

    const int receives = Shown().receives;
    // What the bankroll shows at the end: later entries of the same currency are held already but
    // must not count yet. With 150 held and 30 to come it ends at 120, and the first of 20 copies
    // makes it 120 - 19 = 101.
    const int balance = _inventory->GetItemQuantity(Shown().currencyId) - StillToCome(_shownIndex + 1);
    const auto onLeave = [this, receives](int count, int ordinal) {
        const int left = Remainder(receives, count, ordinal);
        _quantity->SetText(left > 0 ? std::to_string(left) : "");
        _stage->BumpIcon();
    };
    // Copies may overtake each other, so the arrivals are counted.
    const auto onArrive = [this, receives, balance, arrived = std::make_shared<int>(0)](int count, int) {
        _targetBankroll->labelCurrency->SetText(std::to_string(balance - Remainder(receives, count, ++*arrived)));
    };
    _fly->numberOfChild = std::min(receives, mostFlyingCopies);
    _fly->Fly(*_targetBankroll, {this, onLeave}, {this, onArrive});

    // Thirty copies take 0.04 s * 30 + 0.8 s = 2 s. Without a claim or a paid ad the reward then
    // stays on show.
    co_await WaitForSeconds(_fly->intervalDelay * _fly->numberOfChild + _fly->duration);
    if (_moveOnAfterFlight) {
        MoveOn();
    }
}

void RewardDialog::PlayFlySound() {
    const RewardUiData& reward = Shown();
    if (reward.currencyId == ItemId::Coins) {
        GetNode().Set("flying", true);
        _gameEvent->Track(GameEvent::SFX::Common, "CoinRewardToBank");
    } else if (reward.currencyId == ItemId::Star || reward.receives <= 1) {
        _gameEvent->Track(GameEvent::SFX::Common, "StarRewardToBank");
    }
}

Button& RewardDialog::WatchAd() {
    // Looked up on first use, after the slot is set active, and kept, so that the click handler is
    // connected only once.
    if (!_watchAd) {
        _watchAdSlot->Set("active", true);
        _watchAd = &_watchAdSlot->Require("watchAd").GetOrAddComponent<Button>();
        _watchAd->onClick.Connect(this, &RewardDialog::OnClickWatchAd);
    }
    return *_watchAd;
}

Routine RewardDialog::CheckButtonWatchAd() {
    WatchAd().SetInteractable(false);
    co_await WaitUntil([this] { return _ads && _ads->IsRewardedAdsReady({}); });
    WatchAd().SetInteractable(true);
}

void RewardDialog::OnClickWatchAd() {
    // The index is kept because the answer may come when another reward is on show, and that one
    // must not be multiplied.
    const auto onAdDone = [this, index = _shownIndex](bool success) {
        if (success && index == _shownIndex) {
            OnWatchAdsSuccess();
        }
    };
    const auto onAnswer = [this, onAdDone](bool showAd) {
        if (showAd) {
            WatchAd().SetInteractable(false);
            _ads->ShowRewardedAds(AdsConstant::PLACEMENT_DOUBLE_REWARD, {this, onAdDone});
        }
    };
    _ads->ConfirmRewardedAds(AdsConstant::PLACEMENT_DOUBLE_REWARD, {this, onAnswer});
}

// An exchange, so that an extra that the disk refuses is held, across a restart too, and shown only once it is saved.
void RewardDialog::OnWatchAdsSuccess() {
    const RewardUiData& reward = Shown();
    const auto item = _database->Get<VirtualGoods>()->Get(reward.currencyId);
    const auto types = _database->Get<ExchangeTypes>();
    if (!item || !types) {
        Log::Error("The reward dialog cannot grant the extra of {}", reward.currencyId);
        return;
    }
    // The base amount is held already, so only the rest is granted: 50 at a ratio of 3 gives 100
    // extra.
    const int extra = reward.receives * (reward.watchAdBonusRatio - 1);
    const auto paid = [this, index = _shownIndex](const ExchangeOutputData&) {
        if (index == _shownIndex) {
            RewardUiData& shown = Shown();
            // Raised only once the grant went through, to keep in step with the inventory quantity
            // from which `FlyToBank` works out the balance.
            shown.receives *= shown.watchAdBonusRatio;
            _canClaim = true;
            _moveOnAfterFlight = true;
        }
    };
    const auto failed = [](int, const std::string& message) { Log::Error("The extra was not granted: {}", message); };
    _exchangeManager->Process(ExchangeInfo::Gift(types->Get("Free"), {Reward::Fixed(item, extra)}), {this, paid},
                              {this, failed}, {"watch_ad"});
}

void RewardDialog::OnBack() {
    if (_isChanging) {
        return;
    }
    // Unlike letting touches pass, this keeps them from the screen underneath.
    canvasGroup->SetInteractable(false);
    if (_canClaim) {
        MoveOn();
    } else {
        // The offer is turned down: the waiting flight starts with the plain amount and moves on
        // when it ends. Another call before that moves on at once.
        _canClaim = true;
        _moveOnAfterFlight = true;
    }
}

void RewardDialog::MoveOn() {
    _isChanging = true;
    // This must come before the next routine starts, or it would stop that one too. It also ends a
    // count-down still running.
    StopAllCoroutines();
    _stage->Stop();
    _fly->Clear();
    StartCoroutine(IsLast() ? Leave() : ExitAndEnter());
}

Routine RewardDialog::ExitAndEnter() {
    co_await NextFrame();
    co_await WaitForSeconds(_stage->AnimationOut(false));
    // The old entry stays the shown one until its parts are gone, since `Shown()` and the ad
    // callbacks go by this index.
    ++_shownIndex;
    SetupReward();
    co_await NextFrame();
    AnimationIn(false);
}

// The evolution screens come before the request to close, during which they would get no input.
Routine RewardDialog::Leave() {
    co_await ClearStage();
    co_await ShowAvatarFrameEvolutions();
    Close();
}

Routine RewardDialog::TransitionExit(Param) {
    co_await ClearStage();
}

Routine RewardDialog::ClearStage() {
    // `Leave` and `TransitionExit` both come here, and the flag lets just the first play the exit.
    // It starts out true, so a dialog that never entered has no wait.
    if (!std::exchange(_isStageClear, true)) {
        HoldToasts(false);
        _stage->AnimationOut(true);
        co_await WaitForSeconds(0.5s);
    }
}

Routine RewardDialog::ShowAvatarFrameEvolutions() {
    std::set<std::string> seen;
    for (const RewardUiData& reward : _parameter.rewards) {
        const std::string& id = reward.currencyId;
        const int level = _inventory->GetItemQuantity(id);
        // The held quantity serves as the level, so a first copy brings no screen. `seen` keeps a
        // frame that is listed twice from showing twice.
        if (level > 1 && _database->Get<AvatarFrames>()->IsEvolableFrameId(id) && seen.insert(id).second) {
            co_await _uiManager->Show<FrameEvolutionScreen>(FrameEvolutionScreen::FrameEvoParam{id, level})
                ->WaitComplete();
        }
    }
}

void RewardDialog::OnHide(const Param&) {
    HoldToasts(false);
    _gameEvent->Track(GameEvent::UI::Show_Banner_Ads, false);
}

void RewardDialog::HoldToasts(bool hold) {
    // Acts on a change only, so the releases from `ClearStage` and `OnHide` reach the
    // notifications once.
    if (std::exchange(_holdsToasts, hold) != hold && _notifications) {
        _notifications->SetReadyForNotification(!hold);
    }
}

} // namespace plinkary
