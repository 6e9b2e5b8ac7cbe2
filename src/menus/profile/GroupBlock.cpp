/*
 * Brings one card of statistics on screen. A reset makes the card and its blocks transparent; a
 * coroutine then waits for the card's turn, fades it in and starts its blocks in order. A card
 * marked `setupDisplay` skips the wait, while any other needs scrolling to have rested and its
 * whole height to lie in the band that the profile view reports.
 */
#include "menus/profile/GroupBlock.h"

#include "engine/Time.h"
#include "foundation/Log.h"
#include "menus/profile/ProfileView.h"

namespace plinkary {

void GroupBlock::SetVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1 : 0);
    _canvasGroup->SetInteractable(visible);
    GetNode().SetActive(visible);
}

void GroupBlock::Setup() {
    _entrance.Kill();
    GetNode().SetAlpha(0);
    for (StatBlockView* const block : BlockViews()) {
        block->TriggerInvisible();
    }
    _routineWaitDisplay.Stop();
    _isDisplaying = false;
}

void GroupBlock::OnScrollChangeValue() {
    _lastTimeScroll = Time::GameTime();
}

Routine GroupBlock::Enter() {
    _isDisplaying = false;
    // Two waits left running would both fade the same card in.
    _routineWaitDisplay.Stop();
    _routineWaitDisplay = StartCoroutine(WaitDisplay());
    co_await _routineWaitDisplay;
}

Routine GroupBlock::WaitDisplay() {
    if (!profileView) {
        co_return;
    }
    // Read once for the whole wait, while the card's own position is read afresh at each check.
    const std::pair<float, float> band = profileView->VisibleBand();
    co_await WaitUntil([this, band] {
        return IsSetupDisplay() ||
               (Time::GameTime() >= _lastTimeScroll + timeScroll && LiesWithin(band.first, band.second));
    });
    _isDisplaying = true;
    Log::Info("Display {}", GetNode().Name());
    _entrance = Sequence(this).Append(Tween::Fade(this, GetNode(), 1, 0.25s));
    co_await _entrance;

    const Seconds delayPerBlock(GetNode().GetOr<double>("delayPerBlock", 0));
    for (StatBlockView* const block : BlockViews()) {
        block->StartCoroutine(block->Enter());
        if (delayPerBlock > Seconds{}) {
            co_await WaitForSeconds(delayPerBlock);
        }
    }
}

// Positions are measured upwards from the bottom of the canvas.
bool GroupBlock::LiesWithin(float bandTop, float bandBottom) const {
    // One unit of slack absorbs rounding at the edges: in a band from 900 down to 200, a card 200
    // high fits when centred at 801 (top 901) but not at 802.
    const float centre = GetNode().WorldPosition().y;
    const float half = GetNode().Size().y / 2;
    return centre + half <= bandTop + 1 && centre - half >= bandBottom - 1;
}

} // namespace plinkary
