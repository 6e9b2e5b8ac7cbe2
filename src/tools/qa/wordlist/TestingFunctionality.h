#pragma once

#include "core/Param.h"
#include "engine/scene/Component.h"
#include "round/controller/ICoreGameListener.h"
#include "tools/qa/playlog/ProcessTesting.h"

#include <memory>

namespace plinkary {

class BaseUI;
class CoreGameController;
class UIBuilder;
class UIManager;

/// Records each play-test round of the word-list tool and asks for the tester's ratings at its end.
///
/// A recorder lives from a round's start until the feedback is in, the category list opens or the next round starts,
/// whichever comes first; its block is written then.
class TestingFunctionality final : public Component, public ICoreGameListener {
public:
    void SetGameController(CoreGameController& controller, bool isShowEndRoundDialog, Gender gender);

    void OnNewRound(const CategoryPtr& category) override;
    void OnAnswerResult(const AnswerViewModel& answer, bool isExtraAnswer) override;
    void OnDuplicatedAnswer(const AnswerViewModel& answer) override;
    void OnEndRound(const std::vector<AnswerViewModel>& results, const BonusScoresList& bonusScores) override;

    bool IsRecording() const { return _processTesting != nullptr; }

private:
    void Start() override;
    void OnShowUI(const std::shared_ptr<UIBuilder>& builder, BaseUI* ui);
    void OnFeedback(const Param& result);
    void SaveRecorder();
    void OnSelectCategory(const CategoryPtr& category);

    Inject<UIManager> _uiManager{this};
    Handle<CoreGameController> _coreGameController;
    CategoryPtr _category;
    std::unique_ptr<ProcessTesting> _processTesting;
    Gender _gender = Gender::NoSet;
    bool _isShowEndRoundDialog = false;
};

} // namespace plinkary
