/*
 * Turns two buttons and the end of the sheet into a single answer. Whichever comes first sets the
 * answered flag, and what follows stays silent.
 */
#include "platform/purchasing/PurchaseSheet.h"

#include "engine/driver/UiNames.h"
#include "foundation/json/Json.h"

namespace plinkary {

void PurchaseSheet::Awake() {
    SystemSheet::Awake();
    _pay->onClick.Connect(this, [this] { Give(Answer::Pay); });
    _decline->onClick.Connect(this, [this] { Give(Answer::Decline); });
    UiNames::Get().AddSource(this, [] { return std::vector<std::string>{"PurchaseSheet"}; });
}

void PurchaseSheet::Show(const std::string& title, const std::string& price) {
    _title->SetText(title);
    _price->SetText(price);
}

void PurchaseSheet::Give(Answer answer) {
    if (!std::exchange(_answered, true)) {
        onAnswer.Emit(answer);
        Close();
    }
}

void PurchaseSheet::OnDestroy() {
    // After Pay or Decline the flag is already set, so no Cancel follows.
    if (!std::exchange(_answered, true)) {
        onAnswer.Emit(Answer::Cancel);
    }
}

} // namespace plinkary
