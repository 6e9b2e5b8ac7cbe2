#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "ui/screens/BaseScreen.h"

#include <array>

namespace plinkary {

/// After a play-test round: how much fun and how hard it was, what the tester has to say, and whether to play the
/// category again. The menu folds away so that the round's answers can be read, and shows only over a round screen.
class WordListVerifyEndRound final : public BaseScreen {
public:
    struct Result {
        /// 1-based; -1 when none was chosen.
        int funScore = -1;
        int hardScore = -1;
        bool iReplay = false;
        std::string feedBack;
    };

    static constexpr int ratingCount = 5;

    void ShowMenu(bool isShow);
    void HideWithResult(bool iReplay);

private:
    using Ratings = std::array<Child<Toggle>, ratingCount>;

    void Awake() override;
    void Start() override;
    void OnTransitionStart(const UIBuilderPtr& builder, BaseUI* ui, bool entering);
    /// One rating at a time, like a row of stars.
    void ConnectRatings(Ratings& ratings);
    static int ScoreOf(const Ratings& ratings);

    Ratings _funScores{{{this, "fun1"}, {this, "fun2"}, {this, "fun3"}, {this, "fun4"}, {this, "fun5"}}};
    Ratings _hardScores{{{this, "hard1"}, {this, "hard2"}, {this, "hard3"}, {this, "hard4"}, {this, "hard5"}}};
    Child<Button> _buttonHide{this, "buttonHide"};
    Child<Button> _buttonShow{this, "buttonShow"};
    Child<Button> _buttonReplay{this, "replay"};
    Child<Button> _buttonExit{this, "exit"};
    Child<Node> _backBackground{this, "backBackground"};
    Child<CanvasGroup> _content{this, "content"};
    Child<TextField> _feedback{this, "feedback"};
    Inject<UIManager> _uiManager{this};
};

} // namespace plinkary
