#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/TextField.h"
#include "tools/demo/WordEngine.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class PVGameDatabase;

namespace demo {

/// One judged input of the demo round, coloured by its verdict.
class AnswerView final : public Component {
public:
    static Color ColorOf(AnswerViewModel::State state);

    void Setup(const AnswerViewModel& answer);
    void UpdateUI();
    /// Flashes yellow and fades back.
    void OnDuplicated();
    const AnswerViewModel& GetAnswer() const { return _answer; }

private:
    AnswerViewModel _answer;
    Child<Label> _title{this, "answerTitle"};
    Child<Label> _rarity{this, "answerState"};
    Child<Image> _background{this, "answerBackground"};
    Tween _flash;
};

} // namespace demo

/// The word engine's demo: type answers to a random category and see how each is judged.
class GameView final : public BaseScreen, public WordEngineListener {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override {}

    void UserSubmit();
    void UserFinish();
    void UserNewRound();
    /// Enters the category's first fifteen answers, or as many as it has.
    void TestAddAnswers();

    void OnNewRound(const Category& category) override;
    void OnRightAnswer(const AnswerViewModel& answer) override;
    void OnWrongAnswer(const AnswerViewModel& answer) override;
    void OnNoMoreAnswer() override;
    void OnDuplicatedAnswer(const AnswerViewModel& answer) override;
    void OnEndRound(int score) override;

    const WordEngine& GetEngine() const { return _engine; }

private:
    void Awake() override;
    void AddRow(const AnswerViewModel& answer);
    void ScrollToBottom();

    Inject<PVGameDatabase> _database{this};
    WordEngine _engine;
    Child<Label> _categoryName{this, "categoryName"};
    Child<TextField> _inputField{this, "input"};
    Child<ScrollArea> _scrollRect{this, "answers"};
    Child<Node> _answersRoot{this, "answersRoot"};
    Child<Node> _endRoundPanel{this, "endRoundPanel"};
    Child<Label> _totalScore{this, "totalScore"};
    Child<Node> _noCategory{this, "noCategory"};
    Child<Button> _submit{this, "submit"};
    Child<Button> _finish{this, "finish"};
    Child<Button> _newRound{this, "newRound"};
    Child<Button> _addAnswers{this, "addAnswers"};
    std::vector<Handle<demo::AnswerView>> _answerViews;
};

} // namespace plinkary
