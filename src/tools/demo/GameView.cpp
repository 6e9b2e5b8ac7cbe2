/*
 * Puts a word-judging engine on screen: buttons and the text field send input to the engine, and
 * the engine answers through the listener methods, which change the widgets. The view does no
 * judging itself. Each accepted or rejected input becomes a row, and `_answerViews` keeps handles
 * to the rows so that a repeated input can be traced back to its own. Setup must register the view
 * and hand over the categories before the first round starts.
 */
#include "tools/demo/GameView.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "engine/scene/Templates.h"
#include "foundation/text/EnumNames.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"

namespace plinkary {

namespace demo {

Color AnswerView::ColorOf(AnswerViewModel::State state) {
    using State = AnswerViewModel::State;
    switch (state) {
    case State::correct:
        return {0, 1, 0, 1};
    case State::autoCorrect:
        return {1, 0.64705884F, 0, 1};
    case State::synonym:
        return {0.5019608F, 0, 0.5019608F, 1};
    case State::autoCorrectSynonym:
        return {0, 1, 1, 1};
    case State::blacklist:
        return {1, 0, 0, 1};
    // Leaves the switch for the grey below, which also serves a value outside the enumeration.
    case State::incorrect:
        break;
    }
    return {0.5F, 0.5F, 0.5F, 1};
}

void AnswerView::Setup(const AnswerViewModel& answer) {
    _answer = answer;
    UpdateUI();
}

void AnswerView::UpdateUI() {
    GetNode().SetName(_answer.answer);
    _title->SetText(_answer.answer);
    _rarity->SetText(EnumName(_answer.state));
    _background->SetColor(ColorOf(_answer.state));
}

void AnswerView::OnDuplicated() {
    // Ends a flash that is still running, so that two tweens do not set the same background when
    // an answer is repeated within two seconds.
    _flash.Kill(true);
    const Color back = ColorOf(_answer.state);
    const Color yellow{1, 0.92156863F, 0.015686275F, 1};
    _background->SetColor(yellow);
    // Blends from yellow at 0 to the verdict's colour at 1. For a correct answer, red falls from 1
    // to 0, so it stands at 0.5 when `t` is 0.5.
    _flash = Tween::Run(this, 2s, [this, back, yellow](float t) { _background->SetColor(Lerp(yellow, back, t)); });
}

} // namespace demo

void GameView::Awake() {
    _submit->onClick.Connect(this, &GameView::UserSubmit);
    _inputField->onSubmit.Connect(this, &GameView::UserSubmit);
    _finish->onClick.Connect(this, &GameView::UserFinish);
    _newRound->onClick.Connect(this, &GameView::UserNewRound);
    _addAnswers->onClick.Connect(this, &GameView::TestAddAnswers);
}

void GameView::OnSetup(const Param&) {
    // Must come before the first round, or the view would miss `OnNewRound` and show no category
    // name.
    _engine.AddListener(*this);
    _engine.Initialize(_database->Get<CategoryDB>());
    UserNewRound();
}

void GameView::UserSubmit() {
    // The engine judges text as it gets it, so the spaces are cut here, and an input of spaces
    // alone is dropped.
    const std::string text = Trim(_inputField->GetText());
    if (text.empty()) {
        return;
    }
    _engine.OnUserInput(text);
    _inputField->SetText("");
    _inputField->SetFocus(true);
}

void GameView::UserFinish() {
    _engine.OnEndRound();
}

void GameView::UserNewRound() {
    // The empty id asks for a random category. On failure the engine calls no listener, so the
    // rows of the round before stay while the notice appears.
    const bool started = _engine.OnNewRound(&*_loc, "");
    _noCategory->SetActive(!started);
}

void GameView::TestAddAnswers() {
    const CategoryPtr category = _engine.GetCategory();
    if (!category) {
        return;
    }
    // A category of 40 answers enters 15, one of 8 enters 8.
    const std::size_t count = std::min<std::size_t>(15, category->answers.size());
    for (std::size_t index = 0; index < count; ++index) {
        _engine.OnUserInput(category->answers[index].answer);
    }
    // Needed when all of them had been entered before, as no row is then added to cause a scroll.
    ScrollToBottom();
}

void GameView::OnNewRound(const Category& category) {
    _categoryName->SetText(category.PublicName());
    _inputField->SetText("");
    _answersRoot->DestroyChildren();
    // The handles go together with the rows they point to, so a duplicate is looked up only among
    // this round's rows.
    _answerViews.clear();
    _endRoundPanel->SetActive(false);
    _totalScore->SetText("");
    _inputField->SetFocus(true);
}

void GameView::AddRow(const AnswerViewModel& answer) {
    auto& row = Instantiate<demo::AnswerView>(*_answersRoot, "DemoAnswerView");
    row.Setup(answer);
    _answerViews.emplace_back(&row);
    ScrollToBottom();
    _inputField->SetText("");
}

void GameView::OnRightAnswer(const AnswerViewModel& answer) {
    AddRow(answer);
}

void GameView::OnWrongAnswer(const AnswerViewModel& answer) {
    AddRow(answer);
}

void GameView::OnNoMoreAnswer() {
    // Runs inside the engine's own `OnUserInput`, after the last answer has been recorded, so the
    // score includes it.
    _engine.OnEndRound();
}

void GameView::OnDuplicatedAnswer(const AnswerViewModel& answer) {
    _inputField->SetText("");
    for (const Handle<demo::AnswerView>& row : _answerViews) {
        // The handle is tested first, as its row may be gone. If no row has this text, only the
        // field is cleared.
        if (row && row->GetAnswer().answer == answer.answer) {
            _scrollRect->ScrollTo(row->GetNode());
            row->OnDuplicated();
            return;
        }
    }
}

void GameView::OnEndRound(int score) {
    _endRoundPanel->SetActive(true);
    _totalScore->SetText("Total score: " + std::to_string(score));
}

void GameView::ScrollToBottom() {
    StartCoroutine([this]() -> Routine {
        // A row added in this frame has to be laid out before the end of the list is known, hence
        // the wait.
        co_await EndOfFrame();
        _scrollRect->ScrollToEnd();
    });
}

} // namespace plinkary
