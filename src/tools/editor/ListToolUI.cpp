/*
 * Runs the screen that edits one category and the list of its answers. OnSetup picks the category,
 * UpdateUI fills the fields from it, and RefreshAnswers gives the list its rows, which
 * AnswerItem::Init fills. Answer edits go straight into the category, while id, title, bonus, tag,
 * toggle and difficulty wait in their fields until UpdateCategory copies them. Back, AddAnswer and
 * a confirmed SubmitChange go through UpdateCategory and stop if it refuses the id. Rows are known
 * by index, so _expanded and the row items depend on the order of the answers.
 */
#include "tools/editor/ListToolUI.h"

#include "TranslationKeys/Editor.h"
#include "content/localization/LocalizationSystem.h"
#include "core/state/Locator.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "round/judging/CategoryProcessor.h"
#include "tools/editor/EditorManager.h"

#include <algorithm>

namespace plinkary {
namespace {

// The heights of an answer row: its own, and what each synonym and the field for a new one add.
constexpr float answerRowSize = 320;
constexpr float synonymSize = 100;
constexpr float addSynonymSize = 140;

// The position in this list is the numeric value of CategoryDifficulty: UpdateUI,
// CheckedChangeValue and UpdateCategory cast between the two, so the order must stay in step with
// the enum.
const std::vector<std::string> difficulties{"VeryEasy", "Easy", "Hard", "VeryHard"};

std::string Flag(bool value) {
    return value ? "True" : "False";
}

/// The title goes to the slot of the machine's language; a language without one writes English.
SystemLanguage TitleLanguage() {
    const SystemLanguage language = Device::Get().systemLanguage;
    switch (language) {
    case SystemLanguage::English:
    case SystemLanguage::French:
    case SystemLanguage::German:
    case SystemLanguage::Italian:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Spanish:
        return language;
    default:
        return SystemLanguage::English;
    }
}

// Reads the same language slot that UpdateCategory writes, so the change report compares like with
// like. Without a publicName the category's PublicName() stands in.
std::string TitleOf(const Category& category) {
    return category.publicName ? category.publicName->GetData(TitleLanguage()) : category.PublicName();
}

} // namespace

void SynonymItem::Awake() {
    _btnDelete->onClick.Connect(this, [this] { _deleteAction(_txtName->GetText()); });
}

void SynonymItem::Init(const std::string& synonym, Callback<const std::string&> deleteAction) {
    _txtName->SetText(synonym);
    _deleteAction = std::move(deleteAction);
}

// The handlers read _screen and _index when they run, so Init can bind the same cell to another
// row without connecting anything again.
void AnswerItem::Awake() {
    _ifAnswer->onEndEdit.Connect(this, &AnswerItem::EndEdit);
    _dropRarity->onValueChanged.Connect(this, &AnswerItem::ChangeRarity);
    _btnSynonyms->onClick.Connect(this, [this] { _screen->ToggleSynonyms(_index); });
    _btnClose->onClick.Connect(this, [this] { _screen->ToggleSynonyms(_index); });
    _btnAdd->onClick.Connect(this, &AnswerItem::AddSynonym);
    _ifSynonym->onSubmit.Connect(this, &AnswerItem::AddSynonym);
    _btnDelete->onClick.Connect(this, [this] { _screen->RemoveAnswer(_index); });
}

// Looks the answer up on each use, since adding or removing answers can move them and make a
// stored pointer invalid. Null before Init, or when the row has gone: with 4 answers left, index 4
// finds nothing.
Answer* AnswerItem::Get() const {
    if (!_screen) {
        return nullptr;
    }
    auto& answers = _screen->GetCategory()->answers;
    return _index < static_cast<int>(answers.size()) ? &answers[_index] : nullptr;
}

void AnswerItem::Init(ListToolUI& screen, int index, bool expanded) {
    _screen = &screen;
    _index = index;
    const Answer& answer = *Get();
    _txtIndex->SetText(std::to_string(index + 1));
    _ifAnswer->SetText(answer.answer);
    _txtSynonyms->SetText(Locator<EditorManager>::Instance()->Text(TranslationKeys::Editor::synonym_count,
                                                                   static_cast<int>(answer.synonyms.size())));
    _dropRarity->SetOptions(ListToolUI::RarityOptions(answer.rarity));
    // Set without notice so that filling the row does not run ChangeRarity. An out-of-range rarity
    // such as -1 shows as option 0 but stays as it is in the answer.
    _dropRarity->SetValueWithoutNotify(std::clamp(answer.rarity, 0, Answer::Rarity::superRare));
    _btnSynonyms->SetActive(!expanded);
    _btnClose->SetActive(expanded);
    _groupAddSynonyms->SetActive(expanded);
    _synonymsUI->SetActive(expanded);
    // A cell used before may still hold the synonyms of another row.
    _synonymsUI->DestroyChildren();
    if (expanded) {
        for (const std::string& synonym : answer.synonyms) {
            Instantiate<SynonymItem>(*_synonymsUI).Init(synonym, {this, &AnswerItem::RemoveSynonym});
        }
    }
}

// Unchanged text returns early and keeps the normalised form. Empty or duplicate text is put back
// to the stored answer; only a duplicate brings a popup.
void AnswerItem::EndEdit(const std::string& text) {
    Answer* const answer = Get();
    if (!answer || text == answer->answer) {
        return;
    }
    if (text.empty() || _screen->IsAnswerTextTaken(_index, text)) {
        // Copied because `text` could refer to the field's own string, which SetText changes, and
        // the message still needs it.
        const std::string refused = text;
        _ifAnswer->SetText(answer->answer);
        if (!refused.empty()) {
            _screen->Refuse(TranslationKeys::Editor::answer_taken, refused);
        }
        return;
    }
    answer->answer = text;
    // The game would go on matching the old text by the normalised form that it keeps.
    answer->stripped.clear();
}

// The option's position is stored as the rarity, so RarityOptions must list its names in rarity
// order.
void AnswerItem::ChangeRarity(int option) {
    if (Answer* const answer = Get()) {
        answer->rarity = option;
    }
}

void AnswerItem::AddSynonym() {
    Answer* const answer = Get();
    const std::string synonym = CategoryProcessor::Stripped(_ifSynonym->GetText());
    _ifSynonym->SetText("");
    if (!answer || synonym.empty()) {
        return;
    }
    answer->synonyms.push_back(synonym);
    _screen->RefreshAnswers();
}

void AnswerItem::RemoveSynonym(const std::string& synonym) {
    Answer* const answer = Get();
    if (!answer) {
        return;
    }
    if (const auto found = std::ranges::find(answer->synonyms, synonym); found != answer->synonyms.end()) {
        answer->synonyms.erase(found);
    }
    _screen->RefreshAnswers();
}

// The fourth choice appears only for an answer already at that rarity or above, so that its value
// can be shown; others are offered three.
std::vector<std::string> ListToolUI::RarityOptions(int rarity) {
    std::vector<std::string> options{"common", "uncommon", "rare"};
    if (rarity >= Answer::Rarity::superRare) {
        options.emplace_back("super rare");
    }
    return options;
}

void ListToolUI::Awake() {
    _btnBack->onClick.Connect(this, &ListToolUI::Back);
    _btnAddAnswer->onClick.Connect(this, &ListToolUI::AddAnswer);
    _btnSubmitChange->onClick.Connect(this, &ListToolUI::SubmitChange);
    _ifListId->onEndEdit.Connect(this, [this](const std::string& text) { MirrorId(text, *_ifId); });
    _ifId->onEndEdit.Connect(this, [this](const std::string& text) { MirrorId(text, *_ifListId); });
    _dropdownDif->SetOptions(difficulties);
}

void ListToolUI::OnSetup(const Param& param) {
    const auto* const parameter = param.As<Parameter>();
    // Without a category given, the screen opens the one stored under newCategoryId, or a blank
    // one if there is none.
    Open(parameter && parameter->category ? parameter->category
                                          : _editor->Cmd().GetCategory(std::string(newCategoryId)));
}

void ListToolUI::Open(CategoryPtr category) {
    _category = std::move(category);
    _expanded.clear();
    UpdateUI();
}

// Two fields show the id, and UpdateCategory reads only _ifListId, so an edit in either must reach
// the other. Clearing one leaves the other as it was.
void ListToolUI::MirrorId(const std::string& text, TextField& other) {
    if (!text.empty()) {
        other.SetText(text);
    }
}

void ListToolUI::UpdateUI() {
    _ifListId->SetText(_category->id);
    _ifId->SetText(_category->id);
    _ifTitle->SetText(TitleOf(*_category));
    _ifBonus->SetText(_category->letter);
    _ifTag->SetText(_category->tags);
    // Despite its name, the toggle is on for an enabled category.
    _toggleDisable->SetIsOnWithoutNotify(_category->enable);
    _dropdownDif->SetValueWithoutNotify(static_cast<int>(_category->difficulty));
    RefreshAnswers();
}

void ListToolUI::RefreshAnswers() {
    std::vector<RecyclingList::Row> rows;
    for (std::size_t index = 0; index < _category->answers.size(); ++index) {
        const bool expanded = _expanded.contains(static_cast<int>(index));
        // An open row with 3 synonyms gets 320 + 140 + 3 * 100 = 760; a closed one passes 0.
        const float size = expanded ? answerRowSize + addSynonymSize +
                                          synonymSize * static_cast<float>(_category->answers[index].synonyms.size())
                                    : 0;
        rows.push_back({"AnswerItem", size});
    }
    _answerCount->SetText(
        _loc->GetString(TranslationKeys::Editor::answer_count, static_cast<int>(_category->answers.size())));
    _loopVertical->SetRows(std::move(rows), {this, [this](Node& cell, int index) {
                                                 cell.GetOrAddComponent<AnswerItem>().Init(*this, index,
                                                                                           _expanded.contains(index));
                                             }});
}

void ListToolUI::ToggleSynonyms(int index) {
    // erase returns 1 if the row was open, and has then closed it; 0 means that it was closed, so
    // it is opened.
    if (!_expanded.erase(index)) {
        _expanded.insert(index);
    }
    RefreshAnswers();
}

ListToolUI::Changes ListToolUI::CheckedChangeValue() const {
    return {
        {"id", {_category->id, _ifListId->GetText()}},
        {"title", {TitleOf(*_category), _ifTitle->GetText()}},
        {"bonus", {_category->letter, _ifBonus->GetText()}},
        {"enable", {Flag(_category->enable), Flag(_toggleDisable->IsOn())}},
        {"tag", {_category->tags, _ifTag->GetText()}},
        {"dif", {difficulties[static_cast<int>(_category->difficulty)], _dropdownDif->GetSelectedText()}},
    };
}

// Writes the typed fields into the category and puts it in the database. A refused id returns
// false before anything in the category is changed, and the callers stop there.
bool ListToolUI::UpdateCategory() {
    std::string id = _ifListId->GetText();
    if (id.empty()) {
        id = newCategoryId;
    }
    // Another category's id would make the database replace that one with this.
    if (_editor->Cmd().IsIdTaken(*_category, id)) {
        Refuse(TranslationKeys::Editor::id_taken, id);
        return false;
    }
    // Taken before the writes below; afterwards the old values would be gone and the report would
    // show no change.
    _changeValue = CheckedChangeValue();
    _category->id = id;
    _category->letter = _ifBonus->GetText();
    _category->tags = _ifTag->GetText();
    _category->enable = _toggleDisable->IsOn();
    _category->difficulty = static_cast<CategoryDifficulty>(std::clamp(_dropdownDif->GetValue(), 0, 3));
    if (!_category->publicName) {
        _category->publicName = std::make_shared<TextLocalizationData>();
        _category->publicName->id = _category->id;
        _category->publicName->name = _category->id;
    }
    _category->publicName->SetData(TitleLanguage(), _ifTitle->GetText());
    // For a category already in the database this finds the same object under its new id and
    // changes nothing more; a new one is appended.
    _editor->Cmd().UpdateCategory(_category, false);
    return true;
}

void ListToolUI::Refuse(int messageKey, std::string_view value) {
    _editor->ShowPopup({}, _loc->GetString(messageKey, std::string(value)), {this, [this] { _editor->HidePopup(); }},
                       nullptr);
}

bool ListToolUI::IsAnswerTextTaken(int index, std::string_view text) const {
    const auto& answers = _category->answers;
    for (std::size_t other = 0; other < answers.size(); ++other) {
        if (static_cast<int>(other) != index && answers[other].answer == text) {
            return true;
        }
    }
    return false;
}

void ListToolUI::Back() {
    if (!UpdateCategory()) {
        return;
    }
    _editor->SaveDB();
    Pop();
}

void ListToolUI::AddAnswer() {
    // UpdateUI refills the fields from the category, so what was typed is stored first.
    if (!UpdateCategory()) {
        return;
    }
    _category->answers.push_back(Answer{.answer = "new answer", .rarity = Answer::Rarity::common});
    UpdateUI();
    const int last = static_cast<int>(_category->answers.size()) - 1;
    After(0.1s, [this, last] { _loopVertical->ScrollToRow(last); });
}

void ListToolUI::RemoveAnswer(int index) {
    auto& answers = _category->answers;
    if (index < 0 || index >= static_cast<int>(answers.size())) {
        return;
    }
    answers.erase(answers.begin() + index);
    // Indexes after the removed row shift down by one: with row 3 open, removing row 1 would leave
    // the mark on what was row 4.
    _expanded.clear();
    UpdateUI();
}

// Equal values give "tag : no change", others "bonus : A -> B". The keys must be those of
// CheckedChangeValue, as `at` throws for an unknown one.
std::string ListToolUI::ChangeReport(const Changes& changes) {
    const auto line = [&changes](const std::string& key, std::string_view label) {
        const auto& [before, after] = changes.at(key);
        return before == after ? fmt::format("{} : no change", label)
                               : fmt::format("{} : {} -> {}", label, before, after);
    };
    return fmt::format("Change Made Successfully \nChange: \n{}\n{}\n{}\n{}\n{}\n{}", line("id", "id"),
                       line("title", "title"), line("bonus", "bonus"), line("enable", "enable"), line("tag", "tag"),
                       line("dif", "difficult"));
}

void ListToolUI::SubmitChange() {
    const std::string question =
        _editor->Text(TranslationKeys::Editor::ask_publish, _category->PublicName(), _category->id);
    _editor->ShowPopup({}, question,
                       {this,
                        [this] {
                            // Hidden first, since hiding later would also take away the popup that
                            // Refuse shows for a taken id.
                            _editor->HidePopup();
                            if (!UpdateCategory()) {
                                return;
                            }
                            _editor->UploadAndReport(ChangeReport(_changeValue));
                        }},
                       Callback<>([] {}));
}

} // namespace plinkary
