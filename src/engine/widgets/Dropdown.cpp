/*
 * Keeps no state of its own: options and index are read back from the node at each call.
 * onValueChanged is raised by the control's "chosen" and by SetValue, while SetOptions uses the
 * silent setter.
 */
#include "engine/widgets/Dropdown.h"

#include "foundation/json/Json.h"

namespace plinkary {

void Dropdown::Awake() {
    ExpectControl("Dropdown", "options");
    GetNode().On("chosen", {this, [this] { onValueChanged.Emit(GetValue()); }});
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
    GetNode().Set("options", options);
    // A shorter list may end before the old index: 4 becomes 2 when three options are left.
    SetValueWithoutNotify(GetValue());
}

std::vector<std::string> Dropdown::GetOptions() const {
    return GetNode().Get<Json>("options").get<std::vector<std::string>>();
}

int Dropdown::GetValue() const {
    return GetNode().Get<int>("currentIndex");
}

void Dropdown::SetValue(int index) {
    const int before = GetValue();
    SetValueWithoutNotify(index);
    // Compared after clamping, so asking for 9 when the last option is already chosen raises
    // nothing.
    if (GetValue() != before) {
        onValueChanged.Emit(GetValue());
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    const int last = static_cast<int>(GetOptions().size()) - 1;
    // With no options, last is -1; the outer max still gives 0.
    GetNode().Set("currentIndex", std::max(0, std::min(index, last)));
}

std::string Dropdown::GetSelectedText() const {
    const auto options = GetOptions();
    // A negative index becomes a huge unsigned one, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(GetValue());
    return index < options.size() ? options[index] : std::string();
}

} // namespace plinkary
