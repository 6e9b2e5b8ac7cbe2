#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "round/categories/Category.h"
#include "ui/screens/BaseScreen.h"

#include <map>
#include <set>

namespace plinkary {

class EditorManager;
class ListToolUI;

/// One synonym of an expanded answer row.
class SynonymItem final : public Component {
public:
    void Init(const std::string& synonym, Callback<const std::string&> deleteAction);

private:
    void Awake() override;

    Child<Label> _txtName{this, "synonym"};
    Child<Button> _btnDelete{this, "deleteSynonym"};
    Callback<const std::string&> _deleteAction;
};

/// One answer of the category screen, with its rarity and, when expanded, its synonyms.
class AnswerItem final : public Component {
public:
    void Init(ListToolUI& screen, int index, bool expanded);

private:
    void Awake() override;
    Answer* Get() const;
    void EndEdit(const std::string& text);
    void ChangeRarity(int option);
    void AddSynonym();
    void RemoveSynonym(const std::string& synonym);

    Child<Label> _txtIndex{this, "index"};
    Child<TextField> _ifAnswer{this, "answer"};
    Child<Dropdown> _dropRarity{this, "rarity"};
    Child<Label> _txtSynonyms{this, "synonymCount"};
    Child<Button> _btnSynonyms{this, "expand"};
    Child<Button> _btnClose{this, "collapse"};
    Child<Button> _btnDelete{this, "deleteAnswer"};
    Child<Button> _btnAdd{this, "addSynonym"};
    Child<TextField> _ifSynonym{this, "newSynonym"};
    Child<Node> _groupAddSynonyms{this, "synonymGroup"};
    Child<Node> _synonymsUI{this, "synonyms"};

    Handle<ListToolUI> _screen;
    int _index = 0;
};

/// One category as a form, with its answers. Back saves the whole database locally; Submit uploads it.
class ListToolUI final : public BaseScreen {
public:
    struct Parameter {
        /// None for the category "new_category", which is made when missing.
        CategoryPtr category;
    };
    /// Before and after, for each field of the form, as of the last write-back.
    using Changes = std::map<std::string, std::pair<std::string, std::string>>;

    static constexpr std::string_view newCategoryId = "new_category";
    /// The rarity options; super rare answers show a fourth that only they offer.
    static std::vector<std::string> RarityOptions(int rarity);

    void OnSetup(const Param& param) override;
    void OnBack() override { Back(); }

    const CategoryPtr& GetCategory() const { return _category; }
    void UpdateUI();
    /// False, having changed nothing, when the form names an id that another category has.
    bool UpdateCategory();
    void AddAnswer();
    void RemoveAnswer(int index);
    void SubmitChange();
    Changes CheckedChangeValue() const;
    static std::string ChangeReport(const Changes& changes);
    void Back();

    // For the answer rows.
    bool IsAnswerTextTaken(int index, std::string_view text) const;
    void ToggleSynonyms(int index);
    void RefreshAnswers();
    void Refuse(int messageKey, std::string_view value);

private:
    void Awake() override;
    void Open(CategoryPtr category);
    void MirrorId(const std::string& text, TextField& other);

    Inject<EditorManager> _editor{this};
    Child<TextField> _ifListId{this, "listId"};
    Child<TextField> _ifTitle{this, "title"};
    Child<TextField> _ifId{this, "id"};
    Child<TextField> _ifBonus{this, "bonus"};
    Child<TextField> _ifTag{this, "tags"};
    Child<Toggle> _toggleDisable{this, "enabled"};
    Child<Dropdown> _dropdownDif{this, "difficulty"};
    Child<Button> _btnBack{this, "back"};
    Child<Button> _btnAddAnswer{this, "addAnswer"};
    Child<Button> _btnSubmitChange{this, "submit"};
    Child<RecyclingList> _loopVertical{this, "answers"};
    Child<Label> _answerCount{this, "answerCount"};

    CategoryPtr _category;
    Changes _changeValue;
    std::set<int> _expanded;
};

} // namespace plinkary
