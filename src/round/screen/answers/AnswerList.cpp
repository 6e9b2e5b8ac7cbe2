#include "round/screen/answers/AnswerList.h"

#include "core/config/PVGameDatabase.h"
#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "round/config/InGameConfig.h"
#include "round/screen/answers/AnswerView.h"

namespace plinkary {

void AnswerList::Awake() {
    Node& area = _scrollRect->GetNode();
    // The keyboard shortens the list from below, which would otherwise hide the newest rows.
    area.On("heightChanged", {this, [this] { _scrollRect->SetOffset(_scrollRect->GetMaxOffset()); }});
    area.On("contentHeightChanged", {this, &AnswerList::OnContentHeightChanged});
}

AnswerView& AnswerList::CreateNewContent(const AnswerViewModel& answer, bool isExtraAnswer) {
    const bool followsCombo = !_answerContentList.empty() && _answerContentList.back()->IsShowAsCombo();
    // A combo's row that an answer takes over counts as one more entry towards the stripes.
    return Fill(followsCombo ? *_answerContentList.back() : AddRow(), answer, isExtraAnswer);
}

AnswerView& AnswerList::CreateNewContentAndIgnoreBonus(const AnswerViewModel& answer, bool isExtraAnswer) {
    return Fill(AddRow(), answer, isExtraAnswer);
}

AnswerView& AnswerList::CreateNewContentAsBonus(int bonus) {
    AnswerView& row = AddRow();
    row.UpdateComboBonus(bonus, TakeEntry());
    return row;
}

void AnswerList::KeepLastCombo() {
    if (!_answerContentList.empty() && _answerContentList.back()->IsShowAsCombo()) {
        _answerContentList.back()->KeepCombo();
    }
}

void AnswerList::Clear() {
    _followEnd = false;
    _entries = 0;
    for (const Handle<AnswerView>& row : _answerContentList) {
        row->GetNode().Destroy();
    }
    _answerContentList.clear();
    _onlyAnswerContentList.clear();
    GetNode().Set("empty", true);
}

AnswerView* AnswerList::FindRow(const AnswerViewModel& answer) const {
    const auto found = std::ranges::find_if(_onlyAnswerContentList, [&](const Handle<AnswerView>& row) {
        return row->GetAnswer().stripped == answer.stripped;
    });
    return found == _onlyAnswerContentList.end() ? nullptr : found->Get();
}

AnswerView* AnswerList::LastAnswerRow() const {
    return _onlyAnswerContentList.empty() ? nullptr : _onlyAnswerContentList.back().Get();
}

void AnswerList::ScrollToBottom() {
    // A new row takes its place when the column is laid out, before the next picture. Laying out every row now to
    // learn where the end will be would cost more than the rest of an answer, so the end is followed until then.
    _followEnd = true;
    _scrollRect->SetOffset(_scrollRect->GetMaxOffset());
}

void AnswerList::SnapTo(const AnswerView& row) {
    _followEnd = false;
    _scrollRect->ScrollTo(row.GetNode());
}

void AnswerList::HideRows() {
    // Only those that can be seen play their way out: each playing reads its clip through the script engine, and a
    // full board's hundred rows made one long frame. The margin takes in a shadow that reaches into the view. The rest
    // are put at the clip's end at once, as the view can still grow over them before the screen goes (the keyboard's
    // room handed back, with the list holding its end). The column is read as last laid out: no row comes once the
    // screen begins to leave, 0.6 s before, and laying out again would re-arrange every row's own layout.
    for (const Handle<AnswerView>& row : _answerContentList) {
        if (_scrollRect->IsInView(row->GetNode(), row->GetNode().Size().y)) {
            row->OnHideView();
        } else {
            row->GetNode().SetAlpha(0);
        }
    }
}

void AnswerList::OnContentHeightChanged() {
    if (std::exchange(_followEnd, false)) {
        _scrollRect->SetOffset(_scrollRect->GetMaxOffset());
    }
}

bool AnswerList::TakeEntry() {
    return _entries++ % 2 == 1;
}

AnswerView& AnswerList::AddRow() {
    AnswerView& row = Instantiate<AnswerView>(_scrollRect->Content());
    _answerContentList.emplace_back(&row);
    GetNode().Set("empty", false);
    return row;
}

AnswerView& AnswerList::Fill(AnswerView& row, const AnswerViewModel& answer, bool isExtraAnswer) {
    const Color color = _gameDatabase->Get<InGameConfig>()->GetColor(answer);
    row.UpdateContent(answer, color, TakeEntry(), isExtraAnswer);
    _onlyAnswerContentList.emplace_back(&row);
    return row;
}

} // namespace plinkary
