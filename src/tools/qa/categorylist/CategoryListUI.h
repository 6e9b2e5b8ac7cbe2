#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "round/categories/CategoryListParameter.h"
#include "tools/qa/categorylist/CategorySortInfo.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// A row of the category list: id, letters, name, answer count, tags and topics.
class LabelView final : public Component {
public:
    void SetContent(const Category& category, std::string_view searchText);
    void SetSelected(bool selected) { GetNode().Set("selected", selected); }

    /// The row's text, with the search text marked in the name and every value escaped.
    static std::string ContentOf(const Category& category, std::string_view searchText);

    static constexpr Seconds doubleTapTime{0.35};

    Callback<> onTap;
    Callback<> onDoubleTap;

private:
    void Awake() override;

    Child<Label> _label{this, "label"};
    Child<Button> _button{this, "."};
    Child<Button> _play{this, "playRow"};
    Seconds _lastTap{-1e9};
};

/// A row of a filter list: a value, how many categories carry it, and whether it is shown.
class TagCellView final : public Component {
public:
    void Set(const std::string& text, bool enable);

    Callback<> onToggle;

private:
    void Awake() override;

    Child<Toggle> _toggle{this, "."};
};

/// The testers' list of categories: search, filter by tag, letter and topic, sort, and pick one. Whatever way it
/// closes, it reports the chosen category, or the preselected one.
class CategoryListUI final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnHide(const Param& param) override;

    void ShowSortUI();
    void HideSortUI();
    void OnClose();
    void UpdateFilterCategories();

    const std::vector<CategoryPtr>& Shown() const { return _filterCategories; }
    const CategoryPtr& Selected() const { return _selectedCategory; }

private:
    void Awake() override;
    void Start() override;

    void UpdateSortedCategories();
    void UpdateLabelSort();
    void RefreshPanel();
    void ReloadFilterList(RecyclingList& list, std::vector<FilterInfo>& infos, std::string_view noneText);
    void Select(int index);
    void OnAlternativeBonusRound(bool isOn);

    Child<TextField> _searchField{this, "search"};
    Child<Label> _lbSort{this, "sortSummary"};
    Child<Button> _sortButton{this, "sort"};
    Child<Button> _close{this, "back"};
    Child<Button> _choose{this, "choose"};
    Child<RecyclingList> _scrollView{this, "categories"};
    Child<Node> _empty{this, "empty"};

    Child<Node> _sortUI{this, "sortPanel"};
    Child<Button> _applySort{this, "applySort"};
    Child<Dropdown> _dropdownSortType{this, "sortType"};
    Child<Dropdown> _dropdownOrderBy{this, "orderBy"};
    Child<Toggle> _toggleAutofillFirstLetter{this, "autofillFirstLetter"};
    Child<Toggle> _toggleAlternativeBonusRound{this, "alternativeBonusRound"};
    Child<Toggle> _toggleShowEnabledCategories{this, "showEnabled"};
    Child<Toggle> _toggleShowDisabledCategories{this, "showDisabled"};
    Child<RecyclingList> _tagScrollView{this, "tagList"};
    Child<RecyclingList> _letterScrollView{this, "letterList"};
    Child<RecyclingList> _topicScrollView{this, "topicList"};
    Child<Node> _letterGroup{this, "letterGroup"};
    Child<Node> _topicGroup{this, "topicGroup"};
    Child<Button> _tagsAll{this, "tagsAll"};
    Child<Button> _tagsNone{this, "tagsNone"};
    Child<Button> _lettersAll{this, "lettersAll"};
    Child<Button> _lettersNone{this, "lettersNone"};
    Child<Button> _topicsAll{this, "topicsAll"};
    Child<Button> _topicsNone{this, "topicsNone"};

    CategoryListParameter _parameter;
    CategorySortInfo _sortInfo;
    std::vector<CategoryPtr> _categories;
    std::vector<CategoryPtr> _filterCategories;
    CategoryPtr _selectedCategory;
    int _selectedIndex = -1;
    bool _sortUIShown = false;
};

} // namespace plinkary
