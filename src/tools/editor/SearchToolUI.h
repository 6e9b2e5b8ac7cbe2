/*
 * Declares the category search screen and the rows it recycles. The screen owns the list on
 * display and fills each CategoryItem by index, while the item keeps its category and two
 * callbacks to report clicks. Typing goes through a delayed search, submitting through an
 * immediate one, and both share the remembered text and the routine handle.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "round/categories/Category.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class EditorManager;
class UIManager;

/// One category in the search screen's list.
class CategoryItem final : public Component {
public:
    // Can be called repeatedly on one row; each call replaces the category and both callbacks.
    void Init(CategoryPtr category, Callback<const CategoryPtr&> onClick, Callback<const CategoryPtr&> onDelete);

private:
    void Awake() override;

    Child<Label> _txtTitle{this, "title"};
    Child<Label> _txtId{this, "id"};
    Child<Toggle> _toggle{this, "enabled"};
    Child<Button> _btnEdit{this, "edit"};
    Child<Button> _btnDelete{this, "delete"};
    Callback<const CategoryPtr&> _onClick;
    Callback<const CategoryPtr&> _onDelete;
    CategoryPtr _category;
};

/// Every category of the editor's database, searchable, with delete and upload.
class SearchToolUI final : public BaseScreen {
public:
    // How long the search text must rest before the list is filtered.
    static constexpr Seconds searchDelay = 0.1s;

    void OnSetup(const Param& param) override;
    // Does nothing, so going back does not leave this screen.
    void OnBack() override {}

    void Init();
    void Search();
    void SearchRuntime(const std::string& value);
    void Reload();
    // Runs when the edit screen is popped, to pick up its changes.
    void Show();
    void AddNewList();
    void ShowListTool(const CategoryPtr& category);
    void RemoveCategory(const CategoryPtr& category);

private:
    void Awake() override;
    void List(std::vector<CategoryPtr> categories);
    void AskUpload();

    Inject<EditorManager> _editor{this};
    Inject<UIManager> _uiManager{this};
    Child<RecyclingList> _categoryUI{this, "categories"};
    Child<TextField> _inputField{this, "search"};
    Child<TextField> _ifversion{this, "version"};
    Child<Button> _btnAddNewList{this, "addCategory"};
    Child<Button> _btnReload{this, "reload"};
    Child<Node> _empty{this, "empty"};
    Child<Label> _count{this, "count"};

    // What the rows show now, full or filtered; row indices refer to this vector.
    std::vector<CategoryPtr> _categories;
    // The last search text handled or scheduled, used to ignore repeated notices.
    std::string _currentValue;
    // The pending delayed search, stopped when newer text arrives or the search is submitted.
    RoutineHandle _searchValue;
};

} // namespace plinkary
