#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/ScrollArea.h"

namespace plinkary {

class AnswerView;
class PVGameDatabase;
struct AnswerViewModel;

/// The rows of a round's answers and combos, oldest first.
class AnswerList final : public Component {
public:
    /// Takes over the last row when that shows a combo.
    AnswerView& CreateNewContent(const AnswerViewModel& answer, bool isExtraAnswer);
    AnswerView& CreateNewContentAndIgnoreBonus(const AnswerViewModel& answer, bool isExtraAnswer);
    AnswerView& CreateNewContentAsBonus(int bonus);
    /// Leaves a last combo row standing for good.
    void KeepLastCombo();
    void Clear();

    /// Null for an answer without a row, such as a black-listed one.
    AnswerView* FindRow(const AnswerViewModel& answer) const;
    /// Null while there is no answer.
    AnswerView* LastAnswerRow() const;

    void ScrollToBottom();
    void SnapTo(const AnswerView& row);
    /// Plays the rows' way out for those in view, and leaves the others transparent, as the way out would.
    void HideRows();

private:
    void Awake() override;
    void OnContentHeightChanged();
    AnswerView& AddRow();
    AnswerView& Fill(AnswerView& row, const AnswerViewModel& answer, bool isExtraAnswer);
    /// Counts one more entry, and tells whether it has the second background.
    bool TakeEntry();

    Inject<PVGameDatabase> _gameDatabase{this};
    Child<ScrollArea> _scrollRect{this, "answerRows"};

    std::vector<Handle<AnswerView>> _answerContentList;
    std::vector<Handle<AnswerView>> _onlyAnswerContentList;
    /// Rows, and once more each combo's row that an answer took over.
    std::size_t _entries = 0;
    /// Until the column next grows.
    bool _followEnd = false;
};

} // namespace plinkary
