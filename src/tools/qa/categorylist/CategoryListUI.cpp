/*
 * Shows a list of categories that can be searched, sorted and filtered, and reports the chosen one
 * when the screen hides. OnSetup collects the categories, Start loads the sort settings, and from
 * then on data flows from _categories, sorted in place, to _filterCategories, whose indices the
 * rows use. The sort panel edits _sortInfo, and closing it sorts, filters and saves. The selection
 * is kept as a category pointer, and its row index is worked out anew after each filtering.
 * Closing by any button ends in OnHide, which makes the callback.
 */
#include "tools/qa/categorylist/CategoryListUI.h"

#include "core/debug/DebugMode.h"
#include "core/state/MemCached.h"
#include "engine/Time.h"
#include "engine/widgets/Markup.h"
#include "foundation/Log.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "round/match/MatchData.h"
#include "round/modes/GameModes.h"

#include <fmt/format.h>

namespace plinkary {
namespace {

/// Marks every occurrence of `search` in `text`, ignoring case; both are shown literally.
std::string Highlight(std::string_view text, std::string_view search) {
    // An empty search would be found at every position without moving the loop on, so it returns
    // early.
    if (search.empty()) {
        return Markup::Escape(text);
    }
    const std::string lowerText = ToLower(text);
    const std::string lowerSearch = ToLower(search);
    // Positions found in the lowercase copy are used to cut the original, which works only while
    // both have the same length; otherwise the text is shown unmarked.
    if (lowerText.size() != text.size()) {
        return Markup::Escape(text);
    }
    std::string result;
    std::size_t from = 0;
    // With "Red Bird" and "r" the matches are at 0 and 6: "R" is marked, "ed Bi" copied, "r"
    // marked, and the tail "d" added after the loop.
    for (std::size_t at = lowerText.find(lowerSearch); at != std::string::npos;
         at = lowerText.find(lowerSearch, from)) {
        result += Markup::Escape(text.substr(from, at - from));
        // Each piece is escaped by itself, so the added color tags stay markup and the cuts never
        // fall inside an escape sequence.
        result += "<color=#1380A9>" + Markup::Escape(text.substr(at, search.size())) + "</color>";
        // Continues behind the match, so matches do not overlap: "aa" in "aaa" marks the first two
        // letters only.
        from = at + search.size();
    }
    return result + Markup::Escape(text.substr(from));
}

} // namespace

void LabelView::Awake() {
    _button->onClick.Connect(this, [this] {
        // A second tap soon after the first picks the row at once.
        const Seconds now = Time::RealtimeSinceStartup();
        const bool isDouble = now - _lastTap < doubleTapTime;
        // After a double tap the time is set far into the past, so a quick third tap counts as a
        // first tap again.
        _lastTap = isDouble ? Seconds(-1e9) : now;
        // The first tap of a pair has already run onTap by the time the second runs onDoubleTap.
        isDouble ? onDoubleTap() : onTap();
    });
    _play->onClick.Connect(this, [this] { onDoubleTap(); });
}

// Builds the row's markup: id, letters if there are some, name with the number of answers, then
// tags and topics on smaller lines of their own. Without the optional parts, the id "fruit" with
// the name "Fruits" and 12 answers reads "fruit - Fruits (12)". Only the name is highlighted, so a
// row can be listed without a mark when the keyword matched something else.
std::string LabelView::ContentOf(const Category& category, std::string_view searchText) {
    std::string text = fmt::format("<color=#ff0000>{}</color>", Markup::Escape(category.id));
    if (!category.potentialLetters.empty()) {
        text += fmt::format("<color=#D500FF> [{}]</color>", Markup::Escape(category.potentialLetters));
    }
    text += fmt::format(" - {} ({})", Highlight(category.PublicName(), searchText), category.answers.size());
    if (!category.tags.empty()) {
        text += fmt::format("\n<size=80%><color=#14741D><b>Tags</b>: {}</color></size>", Markup::Escape(category.tags));
    }
    if (!category.potentialTopics.empty()) {
        text += fmt::format("\n<size=80%><color=#1C5AEC><b>Topics</b>: {}</color></size>",
                            Markup::Escape(category.potentialTopics));
    }
    // Done last, so line breaks inside the category's own texts are replaced along with those
    // added above.
    return ReplaceAll(text, "\n", "<br>");
}

void LabelView::SetContent(const Category& category, std::string_view searchText) {
    _label->SetText(ContentOf(category, searchText));
}

void TagCellView::Awake() {
    // The new value is dropped, because the handler set in ReloadFilterList flips the stored flag
    // itself.
    _toggle->onValueChanged.Connect(this, [this](bool) { onToggle(); });
}

void TagCellView::Set(const std::string& text, bool enable) {
    _toggle->GetNode().Set("text", text);
    // A notice here would run onToggle and flip the stored flag just by showing the cell.
    _toggle->SetIsOnWithoutNotify(enable);
}

void CategoryListUI::Awake() {
    _searchField->onValueChanged.Connect(this, [this](const std::string&) { UpdateFilterCategories(); });
    _sortButton->onClick.Connect(this, &CategoryListUI::ShowSortUI);
    _applySort->onClick.Connect(this, &CategoryListUI::HideSortUI);
    _close->onClick.Connect(this, &CategoryListUI::OnClose);
    _choose->onClick.Connect(this, [this] { Close(); });

    // The option's index is cast to CategorySortType, so this order must follow the values of that
    // enum.
    _dropdownSortType->SetOptions({"ID", "Name", "Size"});
    // Index 0 means ascending, both in the handler below and in ShowSortUI.
    _dropdownOrderBy->SetOptions({"A->Z", "Z->A"});
    // The two dropdowns only change _sortInfo; the list is sorted again when the panel is hidden.
    _dropdownSortType->onValueChanged.Connect(
        this, [this](int value) { _sortInfo.SortType = static_cast<CategorySortType>(value); });
    _dropdownOrderBy->onValueChanged.Connect(this, [this](int value) { _sortInfo.IsAscending = value == 0; });
    _toggleAutofillFirstLetter->onValueChanged.Connect(this,
                                                       [](bool on) { DebugMode::SetEnableAutofillFirstLetter(on); });
    _toggleAlternativeBonusRound->onValueChanged.Connect(this, &CategoryListUI::OnAlternativeBonusRound);
    _toggleShowEnabledCategories->onValueChanged.Connect(this,
                                                         [](bool on) { DebugMode::SetShowEnabledCategories(on); });
    _toggleShowDisabledCategories->onValueChanged.Connect(this,
                                                          [](bool on) { DebugMode::SetShowDisabledCategories(on); });

    // Takes a pointer to member, so one lambda serves the tag, letter and topic lists. Each click
    // handler holds its own copy, which lets it outlive Awake.
    const auto setAll = [this](std::vector<FilterInfo> CategorySortInfo::* list, bool enable) {
        for (FilterInfo& info : _sortInfo.*list) {
            info.Enable = enable;
        }
        // The cells show a copy of the flags, so they are rebuilt after the flags change.
        RefreshPanel();
    };
    _tagsAll->onClick.Connect(this, [setAll] { setAll(&CategorySortInfo::TagInfos, true); });
    _tagsNone->onClick.Connect(this, [setAll] { setAll(&CategorySortInfo::TagInfos, false); });
    _lettersAll->onClick.Connect(this, [setAll] { setAll(&CategorySortInfo::LetterInfos, true); });
    _lettersNone->onClick.Connect(this, [setAll] { setAll(&CategorySortInfo::LetterInfos, false); });
    _topicsAll->onClick.Connect(this, [setAll] { setAll(&CategorySortInfo::TopicInfos, true); });
    _topicsNone->onClick.Connect(this, [setAll] { setAll(&CategorySortInfo::TopicInfos, false); });
    _sortUI->SetActive(false);
}

// Picks the source of the list: the ids named in the parameter, or the whole database when none
// are named. Ids that the database does not know are skipped, and without a database the list
// stays empty.
void CategoryListUI::OnSetup(const Param& param) {
    _parameter = Require<CategoryListParameter>(param);
    _categories.clear();
    if (!_parameter.categoryDb) {
        Log::Error("The category list was opened without categories");
    } else if (!_parameter.categories.empty()) {
        for (const std::string& id : _parameter.categories) {
            if (CategoryPtr category = _parameter.categoryDb->GetCategoryById(id)) {
                _categories.push_back(std::move(category));
            }
        }
    } else {
        std::ranges::copy_if(_parameter.categoryDb->categories, std::back_inserter(_categories),
                             [](const CategoryPtr& category) { return category != nullptr; });
    }
    _selectedCategory = nullptr;
    // The loop runs to the end, so with equal ids the last one is selected. Nothing is selected
    // when the default is not in the list.
    for (const CategoryPtr& category : _categories) {
        if (category->id == _parameter.defaultCategory) {
            _selectedCategory = category;
        }
    }
    _letterGroup->SetActive(_parameter.enableLetterFilter);
    _topicGroup->SetActive(_parameter.enableTopicFilter);
}

void CategoryListUI::Start() {
    _searchField->SetFocus(true);
    _sortInfo.Load();
    // Needs the categories gathered by OnSetup, and runs before the first filtering, which relies
    // on these lists.
    _sortInfo.BuildFilterLists(_categories);
    // From the first list on, a test match's letter round follows the switch alone.
    OnAlternativeBonusRound(DebugMode::EnableAlternativeBonusRoundWordListTool());
    UpdateLabelSort();
    // Sorting comes before filtering, because the filtered list takes over the order of
    // _categories.
    UpdateSortedCategories();
    UpdateFilterCategories();
}

void CategoryListUI::UpdateSortedCategories() {
    // Reorders _categories itself, so _filterCategories is out of step until
    // UpdateFilterCategories runs.
    _sortInfo.Sort(_categories);
}

void CategoryListUI::UpdateLabelSort() {
    _lbSort->SetText(_sortInfo.Summary());
}

// Rebuilds the visible list from the search text and the filters, then finds the selected category
// in it again. Runs on each change of the search text and after each sort.
void CategoryListUI::UpdateFilterCategories() {
    _sortInfo.Keyword = _searchField->GetText();
    _filterCategories.clear();
    std::ranges::copy_if(_categories, std::back_inserter(_filterCategories), [this](const CategoryPtr& category) {
        return _sortInfo.IsCategoryMatch(*category, _parameter.enableLetterFilter, _parameter.enableTopicFilter);
    });
    const auto selected = std::ranges::find(_filterCategories, _selectedCategory);
    // -1 means that no row is marked. A selected category that is filtered out remains in
    // _selectedCategory, so it is marked again when it returns and is still reported by OnHide.
    _selectedIndex = selected == _filterCategories.end() || !_selectedCategory
                         ? -1
                         : static_cast<int>(selected - _filterCategories.begin());
    _empty->SetActive(_filterCategories.empty());
    _scrollView->SetRows<LabelView>(_filterCategories.size(), {this, [this](LabelView& row, int index) {
                                                                   row.SetContent(*_filterCategories[index],
                                                                                  _sortInfo.Keyword);
                                                                   row.SetSelected(index == _selectedIndex);
                                                                   // Both handlers are set anew whenever a row is
                                                                   // filled, so a recycled row acts on the index it now
                                                                   // shows.
                                                                   row.onTap = {this, [this, index] { Select(index); }};
                                                                   row.onDoubleTap = {this, [this, index] {
                                                                                          // Selects first, because OnHide reports
                                                                                          // _selectedCategory; if the first tap already
                                                                                          // selected this row, the call returns early.
                                                                                          Select(index);
                                                                                          Close();
                                                                                      }};
                                                               }});
}

void CategoryListUI::Select(int index) {
    // Besides repeats, this turns away indices outside the filtered list.
    if (index == _selectedIndex || index < 0 || index >= static_cast<int>(_filterCategories.size())) {
        return;
    }
    _selectedIndex = index;
    _selectedCategory = _filterCategories[index];
    // The list's contents are unchanged, so refreshing the visible rows is enough to move the
    // mark.
    _scrollView->RefreshActiveCells();
}

void CategoryListUI::ShowSortUI() {
    // The sort button works as a switch: pressed while the panel is open, it closes it and applies
    // the settings.
    if (_sortUIShown) {
        HideSortUI();
        return;
    }
    _sortUIShown = true;
    _searchField->SetFocus(false);
    // The controls are filled without notice, so that opening the panel does not run the handlers
    // that write these same settings.
    _dropdownSortType->SetValueWithoutNotify(static_cast<int>(_sortInfo.SortType));
    _dropdownOrderBy->SetValueWithoutNotify(_sortInfo.IsAscending ? 0 : 1);
    _toggleAutofillFirstLetter->SetIsOnWithoutNotify(DebugMode::EnableAutofillFirstLetter());
    _toggleAlternativeBonusRound->SetIsOnWithoutNotify(DebugMode::EnableAlternativeBonusRoundWordListTool());
    _toggleShowEnabledCategories->SetIsOnWithoutNotify(DebugMode::ShowEnabledCategories());
    _toggleShowDisabledCategories->SetIsOnWithoutNotify(DebugMode::ShowDisabledCategories());
    OnAlternativeBonusRound(DebugMode::EnableAlternativeBonusRoundWordListTool());
    _sortUI->SetActive(true);
    RefreshPanel();
}

void CategoryListUI::HideSortUI() {
    // Returning here avoids sorting and saving when the panel is not open.
    if (!_sortUIShown) {
        return;
    }
    _sortUIShown = false;
    _sortUI->SetActive(false);
    UpdateLabelSort();
    // Sort, then filter: the visible list copies the order of _categories, so the reverse would
    // show the old order.
    UpdateSortedCategories();
    UpdateFilterCategories();
    _sortInfo.Save();
}

void CategoryListUI::RefreshPanel() {
    ReloadFilterList(*_tagScrollView, _sortInfo.TagInfos, "None Tags");
    ReloadFilterList(*_letterScrollView, _sortInfo.LetterInfos, "None Letters");
    ReloadFilterList(*_topicScrollView, _sortInfo.TopicInfos, "None Topics");
}

// Fills one filter list with a cell per value, labelled with its count: an empty value that occurs
// 7 times in the tag list reads "None Tags (7)". The callbacks keep a reference to `infos` and a
// view of `noneText`, so both must outlive the cells; the callers pass members of _sortInfo and
// string literals.
void CategoryListUI::ReloadFilterList(RecyclingList& list, std::vector<FilterInfo>& infos, std::string_view noneText) {
    list.SetRows<TagCellView>(
        infos.size(), {this, [this, &infos, noneText](TagCellView& cell, int index) {
                           FilterInfo& info = infos[index];
                           cell.Set(fmt::format("{} ({})", info.value.empty() ? noneText : info.value, info.Total),
                                    info.Enable);
                           // Looks the entry up by index at the time of the tap and flips it. The
                           // category list is not filtered here; that waits for the panel to close
                           // or the search text to change.
                           cell.onToggle = {this, [&infos, index] { infos[index].Enable = !infos[index].Enable; }};
                       }});
}

void CategoryListUI::OnAlternativeBonusRound(bool isOn) {
    const auto match = MemCached::Get<MatchPtr>(MatchData::CacheKey);
    // Without a cached match, or when its game mode data lacks this mode, nothing is changed, not
    // even the debug setting.
    const auto mode = match ? match->gameModeData.Find<FreeStyleLetterRoundWordListMode>() : nullptr;
    if (!mode) {
        return;
    }
    // The setting and the running match's mode are written together, so that the two agree.
    DebugMode::SetEnableAlternativeBonusRoundWordListTool(isOn);
    mode->enabled = isOn;
}

void CategoryListUI::OnClose() {
    // With the panel open, the first close only shuts the panel and applies its settings; the next
    // one closes the screen.
    if (_sortUIShown) {
        HideSortUI();
    } else {
        Close();
    }
}

// The one place that reports the choice, which is why the choose button, the play button and a
// double tap need only close the screen. Closing without a new pick reports the default category.
void CategoryListUI::OnHide(const Param& /*param*/) {
    CategoryPtr chosen = _selectedCategory;
    if (!chosen && _parameter.categoryDb) {
        // Covers a default that is in the database but not among the listed categories. If this
        // finds nothing either, the callback is not called.
        chosen = _parameter.categoryDb->GetCategoryById(_parameter.defaultCategory);
    }
    if (chosen) {
        Log::Info("{}", chosen->PublicName());
        _parameter.onSelectCategory(chosen);
    }
}

} // namespace plinkary
