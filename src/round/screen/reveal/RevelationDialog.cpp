/*
 * Shows a category's answers in a recycling list, with synonyms that fold out beneath their
 * answer. Setup copies and sorts the answers, Reload flattens them into one entry per row, and
 * FillRow looks the entry up by row index whenever the list fills a cell. Opening or closing an
 * answer changes the set of expanded indices and reloads. Cues from the animator make the rows
 * appear and disappear.
 */
#include "round/screen/reveal/RevelationDialog.h"

#include "core/config/PVGameDatabase.h"
#include "round/config/InGameConfig.h"
#include "round/screen/reveal/RevelationRows.h"

namespace plinkary {

void RevelationDialog::Awake() {
    _back->onClick.Connect(this, &RevelationDialog::Close);
    _animator->On("playShowItem", this, [this] {
        // Cleared before the cue, so that a cell filled later shows at once instead of waiting for
        // a cue that has passed.
        _animating = false;
        PlayRows("appear");
    });
    _animator->On("playHideItem", this, [this] { PlayRows("disappear"); });
}

void RevelationDialog::OnSetup(const Param& param) {
    const auto& data = Require<RevelationUIData>(param);
    _categoryTitle->SetText(data.category->PublicName());
    _onAnswerSelected = data.onAnswerSelect;
    _sortedAnswerList = data.category->answers;
    // Sorts the dialog's own copy. Equal rarities keep the category's order: A, B and C with
    // rarities 2, 1 and 2 become B, A, C.
    std::ranges::stable_sort(_sortedAnswerList, {}, &Answer::rarity);
    // The indices refer to the previous sorted list and would open the wrong answers in this one.
    _expanded.clear();
    _animating = true;
    Reload();
    _list->ScrollToStart();
}

// Only as long as the frame takes to come in: while a UI enters, the back key goes unheard. The rows follow on a cue.
Routine RevelationDialog::TransitionEnter(Param) {
    _animator->SetTrigger("appear");
    co_await WaitForSeconds(0.3s);
}

Routine RevelationDialog::TransitionExit(Param) {
    _animator->SetTrigger("disappear");
    co_await WaitForSeconds(1s);
}

// Entries and rows must grow in pairs, since a row's index is also its entry's. If the first of
// two answers is open with synonyms x and y, the entries are 0, 0 with x, 0 with y, and 1.
void RevelationDialog::Reload() {
    _entries.clear();
    std::vector<RecyclingList::Row> rows;
    for (std::size_t answer = 0; answer < _sortedAnswerList.size(); ++answer) {
        _entries.push_back({answer});
        rows.push_back({"RevelationContentView"});
        if (!_expanded.contains(answer)) {
            continue;
        }
        for (const std::string& synonym : _sortedAnswerList[answer].synonyms) {
            _entries.push_back({answer, synonym});
            rows.push_back({"RevelationSynonymView"});
        }
    }
    _list->SetRows(std::move(rows), {this, &RevelationDialog::FillRow});
}

void RevelationDialog::FillRow(Node& cell, int index) {
    // A copy, because a tap can lead to Reload, which clears the entries.
    const Entry entry = _entries[index];
    const bool odd = index % 2 == 1;
    if (entry.synonym) {
        cell.GetOrAddComponent<RevelationSynonymView>().Show(*entry.synonym, odd);
    } else {
        const Answer& answer = _sortedAnswerList[entry.answer];
        auto& view = cell.GetOrAddComponent<RevelationContentView>();
        view.Show(answer, _database->Get<InGameConfig>()->GetColorWithRarity(answer.rarity), odd);
        view.OnCellExpand = {this, [this, entry] { ToggleSynonyms(entry.answer); }};
    }
    RevelationRow& row = *cell.GetComponent<RevelationRow>();
    row.onSelect = {this, [this, entry] { ScrollCellSelected(entry); }};
    row.Play(_animating ? "init" : "shown");
}

// With a listener, the row's own text goes out, be it a synonym or the answer. Without one, a tap
// opens or closes an answer and does nothing on a synonym.
void RevelationDialog::ScrollCellSelected(const Entry& entry) {
    if (_onAnswerSelected) {
        _onAnswerSelected(entry.synonym.value_or(_sortedAnswerList[entry.answer].answer));
        Close();
    } else if (!entry.synonym) {
        ToggleSynonyms(entry.answer);
    }
}

void RevelationDialog::ToggleSynonyms(std::size_t answer) {
    // Erasing returns 0 when the answer was closed, which is when it has to be opened.
    if (_expanded.erase(answer) == 0) {
        _expanded.insert(answer);
    }
    Reload();
}

void RevelationDialog::PlayRows(std::string_view trigger) {
    for (const Node* cell : _list->ActiveCells()) {
        cell->GetComponent<RevelationRow>()->Play(trigger);
    }
}

} // namespace plinkary
