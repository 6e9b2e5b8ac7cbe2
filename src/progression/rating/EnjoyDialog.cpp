/*
 * Runs a two-step rating prompt: the first dialog asks for the player's mood, the second offers
 * the store page. Both write to the shared RateMeData record, except that a like is only
 * remembered until OnHide, which then opens the second dialog or runs the caller's continuation at
 * once. In both dialogs the first answer wins, because _answered is exchanged before anything else
 * is done.
 */
#include "progression/rating/EnjoyDialog.h"

#include "backend/support/UserVoice.h"
#include "core/config/PVGameDatabase.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "foundation/time/DateTimeUtil.h"
#include "progression/rating/RateMeData.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void EnjoyDialog::Awake() {
    _like->onClick.Connect(this, &EnjoyDialog::OnEnjoying);
    _dislike->onClick.Connect(this, &EnjoyDialog::OnNotEnjoyed);
    _close->onClick.Connect(this, &EnjoyDialog::OnClose);
}

// Showing the prompt starts the next wait.
void EnjoyDialog::OnSetup(const Param& param) {
    const Callback<>* const continuation = param.As<Callback<>>();
    _rateMeProcessComplete = continuation ? *continuation : Callback<>();
    _shouldOpenRateMeDialog = false;
    _answered = false;
    const auto data = _gameData->GetProfileData<RateMeData>();
    data->lastShowTime = DateTimeUtil::TimeSinceEpoch();
    data->Save();
}

void EnjoyDialog::OnEnjoying() {
    if (!std::exchange(_answered, true)) {
        // Nothing is saved for a like: the state changes only when the second dialog is answered.
        // The flag is set before Close so that OnHide finds it.
        _shouldOpenRateMeDialog = true;
        Close();
    }
}

void EnjoyDialog::OnNotEnjoyed() {
    if (!std::exchange(_answered, true)) {
        const auto data = _gameData->GetProfileData<RateMeData>();
        data->state = RateMeData::State::Dislike;
        data->Save();
        Close();
        UserVoice::Instance().ShowUserVoice();
    }
}

void EnjoyDialog::OnClose() {
    if (!std::exchange(_answered, true)) {
        const auto data = _gameData->GetProfileData<RateMeData>();
        data->state = RateMeData::State::Later;
        data->Save();
        Close();
    }
}

void EnjoyDialog::OnHide(const Param&) {
    // Taken out of the member first, so this dialog no longer holds it while the second one
    // carries a copy until it hides.
    Callback<> continuation = std::move(_rateMeProcessComplete);
    if (_shouldOpenRateMeDialog) {
        _uiManager->Show<RateMeDialog>()->AddEventOnHide(
            Callback<const Param&>(continuation.GetOwner(), [continuation](const Param&) { continuation(); }));
    } else {
        continuation();
    }
}

void RateMeDialog::Awake() {
    using enum RateMeData::State;
    // The unqualified names are the states that get saved, the qualified ones the tracked
    // interactions: Rate is stored as HasRated, Never as NoRate.
    _rate->onClick.Connect(this, [this] { Answer(HasRated, RateMeInteraction::Rate); });
    _later->onClick.Connect(this, [this] { Answer(Later, RateMeInteraction::Later); });
    _noThanks->onClick.Connect(this, [this] { Answer(NoRate, RateMeInteraction::Never); });
}

void RateMeDialog::Answer(RateMeData::State state, RateMeInteraction interaction) {
    if (std::exchange(_answered, true)) {
        return;
    }
    const auto data = _gameData->GetProfileData<RateMeData>();
    data->state = state;
    // Saved before the store page opens, so the answer is kept even if the player does not come
    // back.
    data->Save();
    _gameEvent->Track(GameEvent::UI::RateMe_Action, interaction);
    if (data->state == RateMeData::State::HasRated) {
        Device::Get().OpenUrl(_database->Get<RateMeConfig>()->androidURL);
    }
    Close();
}

} // namespace plinkary
