/*
 * Draws the win bonus from the saved BonusWinData and pays it on a tap. The state is not stored:
 * BonusWinState works it out afresh from the record, the settings and the clock. A counted win
 * arrives through the tracker's onWinRound and leads to UpdateUI, which redraws the node and
 * starts either the running lights or CountDown; CountDown calls UpdateUI again once the rest is
 * over. A tap on a complete bonus goes through the exchange and comes back in OnCollected.
 */
#include "menus/bonus/BonusWinButton.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/BonusConfig.h"
#include "core/debug/DebugMode.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/exchange/ExchangeTables.h"
#include "core/exchange/IExchangeManager.h"
#include "core/saves/GameData.h"
#include "core/time/TimeSystem.h"
#include "engine/storage/Preferences.h"
#include "foundation/json/Json.h"
#include "menus/bonus/BonusWinData.h"
#include "menus/bonus/MenuRewardEntry.h"
#include "ui/manager/UIManager.h"
#include "ui/rewards/RewardDialog.h"

#include <tuple>
#include <utility>

namespace plinkary {
namespace {

// Indexed by the value of BonusButtonState, so the order must follow the enum: 0 collecting, 1
// complete, 2 cooldown.
constexpr const char* stateNames[] = {"collecting", "complete", "cooldown"};

std::string Clock(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

// Adds 70/255, about 0.27, to each colour channel and stops at 1: 0.5 becomes about 0.77, while
// 0.8 becomes 1. Alpha is kept.
Color Brighter(Color color) {
    constexpr float step = 70.0f / 255;
    return {std::min(1.0f, color.r + step), std::min(1.0f, color.g + step), std::min(1.0f, color.b + step), color.a};
}

} // namespace

void BonusWinButton::Awake() {
    _btnBonus->onClick.Connect(this, &BonusWinButton::OnButtonBonus);
    _animator->On("HideSpots", this, &BonusWinButton::HideSpots);
    _animator->On("PlayAnimationShowSpots", this, &BonusWinButton::PlayAnimationShowSpots);
    _animator->On("Reset", this, &BonusWinButton::Reset);
}

void BonusWinButton::Start() {
    const auto settings = _bonusWinTracker->Settings();
    // Read once here and used from then on as the number of wins needed. It is 0 until Start has
    // run, and with 0 any count would pass as complete once the cool-down is over.
    _winCountConfig = settings ? settings->winNumber : 0;
    for (int index = 0; index < std::ssize(_spots); ++index) {
        _spots[index]->SetActive(index < _winCountConfig);
    }
    const int wins = _gameData->GetProfileData<BonusWinData>()->winCount;
    // Set before SetWinMatch, whose UpdateUI compares against it; otherwise wins from an earlier
    // session would sound as new ones when the menu opens.
    _oldWinCount = wins;
    SetWinMatch(wins);
    _bonusWinTracker->onWinRound.Connect(this, &BonusWinButton::UpdateUI);
    StartCoroutine(FollowInteractable());
}

// A few times a second is soon enough, and a cool-down that cannot be read is not logged at every frame.
Routine BonusWinButton::FollowInteractable() {
    for (;;) {
        const BonusButtonState state = GetBonusButtonState();
        // The same two cases that OnButtonBonus acts on. During the cool-down the button stays
        // disabled, in debug mode too.
        _btnBonus->SetInteractable(state == BonusButtonState::Complete ||
                                   (state == BonusButtonState::Collecting && DebugMode::DebugEnable()));
        co_await WaitForSeconds(0.2s);
    }
}

BonusButtonState BonusWinButton::GetBonusButtonState() const {
    const auto settings = _bonusWinTracker->Settings();
    // Without settings the bonus shows as resting, as it does in the tracker, so it can be neither
    // filled nor collected.
    if (!settings) {
        return BonusButtonState::Cooldown;
    }
    return BonusWinState(*_gameData->GetProfileData<BonusWinData>(), _winCountConfig, settings->GetTimeSpan(),
                         TimeSystem::Now());
}

void BonusWinButton::SetWinMatch(int count) {
    const auto record = _gameData->GetProfileData<BonusWinData>();
    record->winCount = count;
    record->Save();
    UpdateUI();
}

void BonusWinButton::UpdateUI() {
    const BonusButtonState state = GetBonusButtonState();
    const int wins = _gameData->GetProfileData<BonusWinData>()->winCount;
    // Sounds follow a change of count, not a redraw, so calling UpdateUI twice for one win plays
    // one sound. The win that fills the bonus plays "BonusCompleted" in place of "BonusAdded".
    if (wins != _oldWinCount) {
        _oldWinCount = wins;
        if (state == BonusButtonState::Complete) {
            _gameEvent->Track(GameEvent::SFX::Common, "BonusCompleted");
        } else if (state == BonusButtonState::Collecting) {
            _gameEvent->Track(GameEvent::SFX::Common, "BonusAdded");
        }
    }
    GetNode().Set("bonusState", stateNames[static_cast<int>(state)]);
    // A flash may have left the face white.
    _backgroundFlash.Kill();
    _background->Set("color",
                     GetNode().Get<Color>(state == BonusButtonState::Complete ? "completeColor" : "collectingColor"));
    SpotLights(state == BonusButtonState::Complete);
    if (state == BonusButtonState::Cooldown) {
        // UpdateUI can run several times during one rest; stopping the earlier routine leaves a
        // single one writing to the slider.
        _countDown.Stop();
        _countDown = StartCoroutine(CountDown());
    } else {
        for (int index = 0; index < std::ssize(_spots); ++index) {
            // With 2 wins, spots 0 and 1 are lit and the others dark. The cool-down branch leaves
            // the spots as they were, and they are set again when CountDown ends in UpdateUI.
            _spots[index]->SetState(index < wins, index < wins);
        }
    }
}

// Runs a short blink along the visible spots, over and over, while the bonus is complete. The
// previous sequence is ended first, so repeated calls don't stack loops on the same lights. With 3
// spots one pass takes 0.2 + 3 × 0.12 = 0.56 seconds.
void BonusWinButton::SpotLights(bool on) {
    _sequenceSpotLights.Kill(true);
    if (!on) {
        return;
    }
    Sequence lights(this);
    lights.AppendInterval(0.2s);
    for (const Handle<BonusWinSpot>& spot : _spots) {
        if (spot->GetNode().IsActiveSelf()) {
            lights.Append(Tween::Fade(this, spot->Lighting(), 1, 0.06s))
                .Append(Tween::Fade(this, spot->Lighting(), 0, 0.06s));
        }
    }
    _sequenceSpotLights = lights.SetLoops(Tween::endless);
}

Routine BonusWinButton::CountDown() {
    // The state is asked again on every pass, so the loop also ends when new settings shorten the
    // rest. With no settings it keeps waiting, since that counts as a cool-down.
    while (GetBonusButtonState() == BonusButtonState::Cooldown) {
        const auto settings = _bonusWinTracker->Settings();
        const TimeSpan coolDown = settings ? settings->GetTimeSpan() : TimeSpan::Zero();
        const DateTime ready =
            DateTime::FromTicks(_gameData->GetProfileData<BonusWinData>()->lastReceiveTime) + coolDown;
        const TimeSpan remaining = ready - TimeSystem::Now();
        _sliderTimer->SetLabel(Clock(remaining));
        // The share of the rest still to come: 1 hour left of 4 gives 0.25, so the value falls
        // towards 0. A cool-down of zero would divide by zero, hence the check.
        _sliderTimer->SetValue(coolDown.Ticks() > 0
                                   ? static_cast<float>(remaining.TotalMilliseconds() / coolDown.TotalMilliseconds())
                                   : 0.0f);
        co_await WaitForSeconds(0.3s);
    }
    UpdateUI();
}

void BonusWinButton::OnButtonBonus() {
    const auto settings = _bonusWinTracker->Settings();
    const BonusButtonState state = GetBonusButtonState();
    if (state == BonusButtonState::Complete && settings) {
        const TimeSpan coolDown = settings->GetTimeSpan();
        // Collected as soon as it is paid or held for the disk, so that a held bonus cannot be collected again; the
        // mark travels with the exchange, which lands it with the coins, and a failure undoes it.
        const auto collected = RecordMark::Make(_gameData->GetProfileData<BonusWinData>(), [](BonusWinData& bonus) {
            // Both fields change together: the count starts over, and the new time is what makes
            // BonusWinState report a cool-down. The clock is read when the mark runs.
            bonus.winCount = 0;
            bonus.lastReceiveTime = TimeSystem::Now().Ticks();
        });
        _exchangeManager->Process(
            _database->Get<ExchangeBundleConfig>()->GetBunlde(settings->bundleId),
            {this, [this, coolDown](const ExchangeOutputData& output) { OnCollected(output, coolDown); }},
            [](int, const std::string& message) { Log::Error("Exchange error : {}", message); }, {"bonus_reward"}, true,
            WhenUnsaved::Hold, {collected});
    } else if (state == BonusButtonState::Collecting && DebugMode::DebugEnable() &&
               _gameData->GetProfileData<BonusWinData>()->winCount < _winCountConfig) {
        const auto record = _gameData->GetProfileData<BonusWinData>();
        // A debug win stops at the number needed, like a real one. The record is saved before the
        // signal, because listeners read it. UpdateUI has to come before the animation, which
        // finds the new light through the spots' IsActive.
        ++record->winCount;
        record->Save();
        _bonusWinTracker->onWinRound.Emit();
        UpdateUI();
        PlayAnimationActiveBonus();
    }
}

void BonusWinButton::OnCollected(const ExchangeOutputData& output, TimeSpan coolDown) {
    // An exchange with nothing to show skips the dialog, but the animation and the redraw below
    // still run, since the bonus has been collected.
    if (const auto entry = MenuRewardEntry(output, *_localizeSystem, coolDown)) {
        _uiManager->Show<RewardDialog>(RewardDialog::Parameter{.title = "BONUS", .rewards = {*entry}})
            ->SetAnalyticName("RewardDialog");
    }
    _animator->SetTrigger("collected");
    UpdateUI();
}

// Remembers the index of the highest light already flashed in Preferences, which is how a win
// counted while no menu was shown still gets its flash later.
void BonusWinButton::PlayAnimationActiveBonus() {
    int highest = -1;
    for (int index = 0; index < std::ssize(_spots); ++index) {
        if (_spots[index]->IsActive()) {
            highest = index;
        }
    }
    const int animated = Preferences::Get().GetInt(lastBonusCountKey);
    if (highest < 0 || animated == highest) {
        return;
    }
    // With 1 stored and 3 now the highest, spots 2 and 3 flash. A stored index above the current
    // one belongs to an earlier bonus, so with 4 stored and 1 the highest, spots 0 and 1 flash.
    for (int index = animated < highest ? animated + 1 : 0; index <= highest; ++index) {
        _spots[index]->PlayAnimation();
    }
    FlashBackground();
    Preferences::Get().SetInt(lastBonusCountKey, highest);
}

// Brightens the background for 0.25 seconds, then tints it for another 0.25: back to its base
// colour while collecting, to white when complete. A complete bonus also swells to 1.1 and back
// over the same two steps.
void BonusWinButton::FlashBackground() {
    constexpr Seconds step = 0.25s;
    const bool complete = GetBonusButtonState() == BonusButtonState::Complete;
    const Color base = GetNode().Get<Color>(complete ? "completeColor" : "collectingColor");
    _backgroundFlash.Kill(true);
    Sequence flash(this);
    flash.Append(Tween::Tint(this, _background, Brighter(base), step))
        .Append(Tween::Tint(this, _background, complete ? Color::White() : base, step));
    if (complete) {
        flash.Insert(0s, Tween::Scale(this, _background, 1.1f, step))
            .Insert(step, Tween::Scale(this, _background, 1, step));
    }
    _backgroundFlash = flash;
}

void BonusWinButton::HideSpots() {
    for (const Handle<BonusWinSpot>& spot : _spots) {
        spot->GetNode().SetAlpha(0);
    }
}

void BonusWinButton::PlayAnimationShowSpots() {
    for (int index = 0; index < std::ssize(_spots); ++index) {
        // Spot 0 appears without delay, spot 1 after 0.1 seconds, spot 2 after 0.2. The handle is
        // captured and checked because the spot may be gone by the time its delay ends.
        After(Seconds(0.1 * index), [spot = _spots[index]] {
            if (spot) {
                spot->GetNode().SetAlpha(1);
            }
        });
    }
}

void BonusWinButton::Reset() {
    _gameData->GetProfileData<BonusWinData>()->winCount = 0;
}

} // namespace plinkary
