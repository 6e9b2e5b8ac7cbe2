/*
 * Fills the rows of the answer list and passes their clicks to callbacks set from outside. Debug
 * mode decides whether a row can be tapped and whether an answer with synonyms offers to expand.
 */
#include "round/screen/reveal/RevelationRows.h"

#include "core/debug/DebugMode.h"
#include "foundation/json/Json.h"
#include "round/categories/Answer.h"

namespace plinkary {

void RevelationRow::Awake() {
    _cell->onClick.Connect(this, [this] { onSelect(); });
}

void RevelationRow::Fill(std::string_view text, bool odd) {
    _text->SetText(text);
    _cell->SetInteractable(DebugMode::DebugEnable());
    GetNode().Set("odd", odd);
}

void RevelationContentView::Awake() {
    // Without this the tap on the row itself would stay unconnected.
    RevelationRow::Awake();
    _expand->onClick.Connect(this, [this] { OnCellExpand(); });
}

void RevelationContentView::Show(const Answer& answer, Color rarityColor, bool odd) {
    Fill(answer.answer, odd);
    _score->SetText("+" + std::to_string(answer.GetScore()));
    _expand->SetActive(DebugMode::DebugEnable() && !answer.synonyms.empty());
    GetNode().Set("rarityColor", rarityColor);
}

} // namespace plinkary
