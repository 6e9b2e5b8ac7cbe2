#include "menus/navigation/NavigationItem.h"

#include "foundation/json/Json.h"

namespace plinkary {

void NavigationItem::Awake() {
    _toggle->onClick.Connect(this, [this] { onTapped.Emit(); });
    OnValueChanged(false);
}

void NavigationItem::SetIsOn(bool on) {
    if (std::exchange(_isOn, on) == on) {
        return;
    }
    OnValueChanged(on);
    onToggle.Emit(on);
}

// The template colours the icon and the backgrounds from `selected`.
void NavigationItem::OnValueChanged(bool isSelected) {
    _toggle->SetInteractable(!isSelected);
    GetNode().Set("selected", isSelected);
}

} // namespace plinkary
