/*
 * Fills one row of answers: each half gets its own optional entry, and a half without one hides
 * itself.
 */
#include "matches/results/AnswerPair.h"

#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"

namespace plinkary {

void AnswerPairItemView::Setup(const std::optional<AnswerPairViewData>& data) {
    SetActive(data.has_value());
    if (!data) {
        return;
    }
    _answer->SetText(data->answer);
    // 7 reads "+7"; zero and anything below read " 0".
    _score->SetText(data->score > 0 ? "+" + std::to_string(data->score) : " 0");
    // An answer without points is struck through, unless it contains "*": then its text takes the
    // entry's colour instead.
    if (data->score == 0 && Contains(data->answer, "*")) {
        _answer->SetColor(data->color);
    } else if (data->score == 0) {
        GetNode().Set("struck", true);
    }
    // The points are written in white.
    GetNode().Set("tagColor", data->color == Color::White() ? Color::Black() : data->color);
    GetNode().Set("isBonus", data->isBonus);
    GetNode().Set("consecutive", data->consecutive);
}

void AnswerPair::Init(const AnswerRow& row) {
    _playerItemView->Setup(row.local);
    _opponentItemView->Setup(row.opponent);
}

} // namespace plinkary
