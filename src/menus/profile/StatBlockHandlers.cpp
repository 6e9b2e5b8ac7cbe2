/*
 * Draws the content of statistic blocks, with one handler class for each kind.
 * `StatBlockView::Setup` calls `Handler`, which fills the block at once, and the block's entrance
 * later awaits the handler's `Enter`, where only the ratio does more than let a frame pass. Asking
 * the view for a holder is what creates it, so each handler asks for just the one it fills.
 */
#include "menus/profile/StatBlockHandlers.h"

#include "backend/players/UserInfoManager.h"
#include "core/player/Profile.h"
#include "engine/Time.h"
#include "foundation/net/Url.h"
#include "foundation/text/Format.h"
#include "menus/profile/StatBlockView.h"
#include "round/categories/Category.h"
#include "round/categories/Topic.h"
#include "round/statistics/Statistic.h"

namespace plinkary {

Routine StatBlockHandler::Enter() {
    co_await NextFrame();
}

void AmountHandler::Handler(StatBlockView& view) {
    view.AmountHolder().textNumber->SetText(DisplayNumber(_number));
}

std::string AmountHandler::DisplayNumber(const Number& value) {
    if (const int* const count = std::get_if<int>(&value)) {
        return Format("{0}", *count);
    }
    if (const float* const average = std::get_if<float>(&value)) {
        // Pads to two digits before the point, so 7.5 reads "07.5".
        return Format("{0:00.0}", *average);
    }
    return "XXXX";
}

void RatioHandler::Handler(StatBlockView& view) {
    _view = &view;
    // Draws an empty gauge; the real share appears only through `Enter`, so a block set up again
    // needs a new entrance to show it.
    UpdatePercent(view, 0);
}

void RatioHandler::UpdatePercent(StatBlockView& view, float value) {
    StatRatioHolder& holder = view.RatioHolder();
    holder.textPercent->SetText(PercentText(value));
    holder.imgFill->SetValue(value);
}

std::string RatioHandler::PercentText(float value) {
    return Format("{0:00}%", static_cast<int>(value * 100));
}

Routine RatioHandler::Enter() {
    // The view may go away during any of the waits below, so the handle is tested again after
    // every frame.
    const Handle<StatBlockView> view = _view;
    if (!view) {
        co_return;
    }
    const float percent = _percent;
    const Seconds duration = FillTime(percent);
    UpdatePercent(*view, 0);
    // A share of 0 has a duration of 0, which skips the loop and with it the division by
    // `duration`.
    for (Seconds timer{}; timer < duration;) {
        co_await NextFrame();
        if (!view) {
            co_return;
        }
        timer += Time::DeltaTime();
        // A share of 0.5 fills in 0.75 s, so after 0.3 s the gauge stands at 0.5 * 0.4 = 0.2. The
        // minimum keeps the last frame, which may run past the duration, from overshooting.
        UpdatePercent(*view, std::min(percent, static_cast<float>(percent * (timer / duration))));
    }
    UpdatePercent(*view, percent);
}

void TopicBlockHandler::Handler(StatBlockView& view) {
    StatIconHolder& holder = view.IconHolder();
    // Topics and opponents use the same kind of holder, so each handler switches off the picture
    // that belongs to the other.
    holder.imgLoader->GetNode().SetActive(false);
    if (!_categoryDb) {
        holder.imgIcon->SetActive(false);
        holder.textSubText->SetText("Null");
        return;
    }
    holder.textSubText->SetText(_categoryDb->PublicName());
    holder.imgIcon->SetActive(true);
    holder.imgIcon->SetSource(_topic ? _topic->icon : "");
}

void OpponentBlockHandler::Handler(StatBlockView& view) {
    StatIconHolder& holder = view.IconHolder();
    holder.imgIcon->SetActive(false);
    view.btnClick->SetInteractable(_userInfo != nullptr);
    holder.imgLoader->GetNode().SetActive(_userInfo != nullptr);
    if (!_userInfo) {
        holder.textSubText->SetText("Null");
        return;
    }
    const Profile& profile = *_userInfo->profile;
    holder.textSubText->SetText(profile.GetDisplayName(Profile::NameMaxLen));
    holder.imgLoader->Load(ToAvatarUrl(profile.avatar, UserInfoManager::defaultAvatarUrl));
}

void OpponentBlockHandler::OnTap() {
    if (_userInfo) {
        _openProfile(_userInfo->profile->id);
    }
}

} // namespace plinkary
