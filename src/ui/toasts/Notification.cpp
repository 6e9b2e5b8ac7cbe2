/*
 * Fills a toast from its data, plays it in, waits, plays it out and closes it. OnSetup runs the
 * virtual Init before the Show coroutine, so derived toasts can change the content there or alter
 * the data beforehand.
 */
#include "ui/toasts/Notification.h"

#include "content/images/ImageLoader.h"
#include "foundation/net/Url.h"

namespace plinkary {

void Notification::Awake() {
    _contentButton->onClick.Connect(this, &Notification::OnTap);
}

void Notification::OnSetup(const Param& param) {
    if (const auto* const data = param.As<NotificationData>()) {
        Init(*data);
    }
    // Comes after Init because Show reads _timeToLive; without notification data the member's
    // default of 2 s holds.
    StartCoroutine(Show());
}

void Notification::Init(const NotificationData& data) {
    if (!data.useDefaultIcon) {
        _icon->SetSource(data.icon);
    }
    _iconSlot->SetActive(data.useDefaultIcon || !data.icon.empty());
    _textSlot->SetActive(!data.title.empty() || !data.message.empty());
    _title->SetText(data.title);
    _title->SetActive(!data.title.empty());
    _message->SetText(data.message);
    _message->SetActive(!data.message.empty());
    _timeToLive = data.timeToLive;
    _onTap = data.onTap;
}

void Notification::OnTap() {
    // Turns the button off before the callback, so that a toast answers a single tap.
    _contentButton->SetInteractable(false);
    _onTap();
}

Routine Notification::Show() {
    _animator->SetTrigger("show");
    co_await WaitForSeconds(_timeToLive);
    _animator->SetTrigger("hide");
    // Leaves a second for the "hide" animation: a toast with 2 s to live closes about 3 s after
    // "show".
    co_await WaitForSeconds(1s);
    Close();
}

void NotificationWithAvatar::Init(const NotificationData& data) {
    Notification::Init(data);
    if (!data.avatarUrl.empty()) {
        // The base has already set the usual icon, which stays until the downloaded picture takes
        // its place.
        ImageLoader::Download(ToAvatarUrl(data.avatarUrl, {}), {_icon.Get(), &Image::SetSource});
    }
}

void NotificationDuplicateAnswer::OnSetup(const Param& param) {
    // A copy is changed, since the parameter is const; a missing one throws here.
    NotificationData data = Require<NotificationData>(param);
    data.timeToLive = 3s;
    data.useDefaultIcon = true;
    Notification::OnSetup(data);
}

} // namespace plinkary
