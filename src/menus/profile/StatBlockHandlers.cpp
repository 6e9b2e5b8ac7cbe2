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
    view.goAmount->SetActive(true);
    view.textNumber->SetText(DisplayNumber(_number));
}

std::string AmountHandler::DisplayNumber(const Number& value) {
    if (const int* const count = std::get_if<int>(&value)) {
        return Format("{0}", *count);
    }
    if (const float* const average = std::get_if<float>(&value)) {
        return Format("{0:00.0}", *average);
    }
    return "XXXX";
}

void RatioHandler::Handler(StatBlockView& view) {
    _view = &view;
    UpdatePercent(view, 0);
    view.goRatio->SetActive(true);
}

void RatioHandler::UpdatePercent(StatBlockView& view, float value) {
    view.textPercent->SetText(PercentText(value));
    view.imgFill->SetValue(value);
}

std::string RatioHandler::PercentText(float value) {
    return Format("{0:00}%", static_cast<int>(value * 100));
}

Routine RatioHandler::Enter() {
    const Handle<StatBlockView> view = _view;
    if (!view) {
        co_return;
    }
    const float percent = _percent;
    const Seconds duration = FillTime(percent);
    UpdatePercent(*view, 0);
    for (Seconds timer{}; timer < duration;) {
        co_await NextFrame();
        if (!view) {
            co_return;
        }
        timer += Time::DeltaTime();
        UpdatePercent(*view, std::min(percent, static_cast<float>(percent * (timer / duration))));
    }
    UpdatePercent(*view, percent);
}

void TopicBlockHandler::Handler(StatBlockView& view) {
    view.goIcon->SetActive(true);
    view.imgLoader->GetNode().SetActive(false);
    if (!_categoryDb) {
        view.imgIcon->SetActive(false);
        view.textSubText->SetText("Null");
        return;
    }
    view.textSubText->SetText(_categoryDb->PublicName());
    view.imgIcon->SetActive(true);
    view.imgIcon->SetSource(_topic ? _topic->icon : "");
}

void OpponentBlockHandler::Handler(StatBlockView& view) {
    view.goIcon->SetActive(true);
    view.imgIcon->SetActive(false);
    view.btnClick->SetInteractable(_userInfo != nullptr);
    view.imgLoader->GetNode().SetActive(_userInfo != nullptr);
    if (!_userInfo) {
        view.textSubText->SetText("Null");
        return;
    }
    const Profile& profile = *_userInfo->profile;
    view.textSubText->SetText(profile.GetDisplayName(Profile::NameMaxLen));
    view.imgLoader->Load(ToAvatarUrl(profile.avatar, UserInfoManager::defaultAvatarUrl));
}

void OpponentBlockHandler::OnTap() {
    if (_userInfo) {
        _openProfile(_userInfo->profile->id);
    }
}

} // namespace plinkary
