/*
 * Keeps a switch, its label and a listener in step. A tap on the row either flips the switch or,
 * if the node says so, opens the system's notification settings and leaves the switch alone.
 * Changes reported by the switch update the label first and then go to the callback.
 */
#include "menus/settings/ToggleCellView.h"

#include "TranslationKeys/Common.h"
#include "backend/device/NativeUtils.h"
#include "content/localization/LocalizationSystem.h"

namespace plinkary {

void ToggleCellView::Awake() {
    _toggle->onValueChanged.Connect(this, &ToggleCellView::OnToggleChange);
    _row->onClick.Connect(this, &ToggleCellView::OnItemClick);
}

void ToggleCellView::OnItemClick() {
    if (GetNode().GetOr<bool>("opensNotificationSettings", false)) {
        OnClickPushNotification();
    } else {
        _toggle->SetIsOn(!_toggle->IsOn());
    }
}

ToggleCellView& ToggleCellView::SetValue(bool isOn) {
    _toggle->SetIsOn(isOn);
    // Written directly, so the label is right even if the switch already had this value and
    // reports no change.
    ApplyLook(isOn);
    return *this;
}

ToggleCellView& ToggleCellView::SetInteractable(bool interactable) {
    _toggle->SetInteractable(interactable);
    return *this;
}

ToggleCellView& ToggleCellView::SetOnToggleChange(Callback<bool> toggleChanged) {
    // There is one callback: a second call replaces the first.
    _onToggleChanged = std::move(toggleChanged);
    return *this;
}

void ToggleCellView::OnToggleChange(bool isOn) {
    ApplyLook(isOn);
    _onToggleChanged(isOn);
}

// The template colours the switch by itself; the label names the state in words.
void ToggleCellView::ApplyLook(bool isOn) {
    // Without localization, or with `applyLocalization` false, the label keeps the template's
    // text.
    if (!_localizationSystem || !GetNode().GetOr<bool>("applyLocalization", true)) {
        return;
    }
    const std::string name = _localizationSystem->GetString(GetNode().Get<std::string>("translationKey"));
    const std::string state =
        _localizationSystem->GetString(isOn ? TranslationKeys::Common::on : TranslationKeys::Common::off);
    _label->SetText(name + " " + state);
}

void ToggleCellView::OnClickPushNotification() {
    NativeUtils::ShowNotificationSettings();
}

} // namespace plinkary
