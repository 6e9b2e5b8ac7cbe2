/*
 * Lists the categories of the editor's database, filters them by the search text and leads to
 * editing, deleting and uploading. Every change of what is shown goes through List, which replaces
 * the row data and rebuilds the rows; Init feeds it the full list, the two search methods a
 * filtered one. A row hands its category back through callbacks, to ShowListTool or
 * RemoveCategory. When the edit screen is popped, Show lists the full database again.
 */
#include "tools/editor/SearchToolUI.h"

#include "TranslationKeys/Editor.h"
#include "content/localization/LocalizationSystem.h"
#include "round/categories/CategoryDB.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/ListToolUI.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void CategoryItem::Awake() {
    // The toggle only displays the enabled state; it is changed in the edit screen.
    _toggle->SetInteractable(false);
    // Connected once, while Init may run again for another category: the handlers read the members
    // at the click, so they act on the row's current category.
    _btnEdit->onClick.Connect(this, [this] { _onClick(_category); });
    _btnDelete->onClick.Connect(this, [this] { _onDelete(_category); });
}

void CategoryItem::Init(CategoryPtr category, Callback<const CategoryPtr&> onClick,
                        Callback<const CategoryPtr&> onDelete) {
    _category = std::move(category);
    _onClick = std::move(onClick);
    _onDelete = std::move(onDelete);
    const std::string title = _category->PublicName();
    _txtId->SetText(_category->id.empty() ? "id null" : _category->id);
    _txtTitle->SetText(title.empty() ? "PublicName null" : title);
    _toggle->SetIsOnWithoutNotify(_category->enable);
}

void SearchToolUI::Awake() {
    _btnAddNewList->onClick.Connect(this, &SearchToolUI::AddNewList);
    _btnReload->onClick.Connect(this, &SearchToolUI::Reload);
    _inputField->onValueChanged.Connect(this, &SearchToolUI::SearchRuntime);
    _inputField->onSubmit.Connect(this, &SearchToolUI::Search);
    // An empty or unchanged version is ignored here; Reload passes on any text that is not empty,
    // changed or not.
    _ifversion->onEndEdit.Connect(this, [this](const std::string& text) {
        if (!text.empty() && text != _editor->GetVersion()) {
            _editor->SetVersion(text);
        }
    });
}

void SearchToolUI::OnSetup(const Param&) {
    _editor->onDatabaseLoaded.Connect(this, &SearchToolUI::Init);
    _ifversion->SetText(_editor->GetVersion());
    Init();
}

void SearchToolUI::Init() {
    _ifversion->SetText(_editor->GetVersion());
    // Without a database the screen shows an empty list and a count of 0.
    if (!_editor->Database()) {
        List({});
        return;
    }
    // Every category, whatever the search field holds; the next change of the search text filters again.
    List(_editor->Database()->categories);
}

void SearchToolUI::List(std::vector<CategoryPtr> categories) {
    // Stored before SetRows, because the row callback looks its category up in _categories by
    // index.
    _categories = std::move(categories);
    _empty->SetActive(_categories.empty());
    _count->SetText(_loc->GetString(TranslationKeys::Editor::category_count, static_cast<int>(_categories.size())));
    _categoryUI->SetRows<CategoryItem>(_categories.size(), {this, [this](CategoryItem& cell, int index) {
                                                                cell.Init(_categories[index],
                                                                          {this, &SearchToolUI::ShowListTool},
                                                                          {this, &SearchToolUI::RemoveCategory});
                                                            }});
}

void SearchToolUI::SearchRuntime(const std::string& value) {
    if (value == _currentValue) {
        return;
    }
    _currentValue = value;
    // Each change restarts the wait, so typing "a" and then "ab" within 0.1 seconds filters once,
    // for "ab".
    _searchValue.Stop();
    _searchValue = After(searchDelay, [this, value] {
        if (_editor->Database()) {
            List(_editor->Cmd().Filter(value));
        }
    });
}

void SearchToolUI::Search() {
    // Submitting filters at once; the pending wait is dropped so that it does not list a second
    // time.
    _searchValue.Stop();
    // Remembered so that a later change notice with the same text is ignored by SearchRuntime.
    _currentValue = _inputField->GetText();
    if (_editor->Database()) {
        List(_editor->Cmd().Filter(_currentValue));
    }
}

void SearchToolUI::Reload() {
    const std::string version = _ifversion->GetText();
    if (!version.empty()) {
        _editor->SetVersion(version);
    }
    _editor->Init(true);
}

void SearchToolUI::Show() {
    Init();
}

void SearchToolUI::AddNewList() {
    // A null category makes the edit screen work on "new_category".
    ShowListTool(nullptr);
}

void SearchToolUI::ShowListTool(const CategoryPtr& category) {
    if (!_editor->Database()) {
        return;
    }
    _uiManager->PushScreen<ListToolUI>(ListToolUI::Parameter{category})->AddEventPop({this, &SearchToolUI::Show});
}

void SearchToolUI::RemoveCategory(const CategoryPtr& category) {
    _editor->ShowPopup(_editor->Text(TranslationKeys::Editor::alert_caps),
                       _editor->Text(TranslationKeys::Editor::ask_delete),
                       {this,
                        [this, category] {
                            // The deletion happens in the database first, so that Init lists what
                            // remains.
                            _editor->Cmd().UpdateCategory(category, true);
                            Init();
                            // The answered question is hidden before AskUpload shows the next one;
                            // the other way round the new question would be hidden.
                            _editor->HidePopup();
                            AskUpload();
                        }},
                       Callback<>([] {}));
}

// Declining leaves the deletion in the editor's database without an upload.
void SearchToolUI::AskUpload() {
    _editor->ShowPopup(
        _editor->Text(TranslationKeys::Editor::alert_caps), _editor->Text(TranslationKeys::Editor::ask_upload),
        {this, [this] { _editor->UploadAndReport(_editor->Text(TranslationKeys::Editor::upload_success)); }},
        Callback<>([] {}));
}

} // namespace plinkary
