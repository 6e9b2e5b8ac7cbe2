/*
 * Listens to the game controller and to the screens being shown, and keeps one recorder for the
 * round in play. A new round creates the recorder, answers are added to it, and the end of the
 * round either saves it at once or opens the rating screen first. The feedback then leads to a
 * replay or to the category list, from which the next round starts. An empty _processTesting means
 * that nothing is being recorded, and the handlers check it because a round may already have been
 * saved on another path.
 */
#include "tools/qa/wordlist/TestingFunctionality.h"

#include "round/categories/CategoryDB.h"
#include "round/categories/CategoryListParameter.h"
#include "round/controller/CoreGameController.h"
#include "tools/qa/wordlist/WordListVerifyEndRound.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

void TestingFunctionality::Start() {
    _uiManager->OnShowUI.Connect(this, &TestingFunctionality::OnShowUI);
}

// Call this before the first round: registering here is what brings in the round's events, and
// OnNewRound needs the controller and the gender stored above it.
void TestingFunctionality::SetGameController(CoreGameController& controller, bool isShowEndRoundDialog, Gender gender) {
    _coreGameController = &controller;
    _isShowEndRoundDialog = isShowEndRoundDialog;
    _gender = gender;
    controller.Register(*this);
}

void TestingFunctionality::OnShowUI(const UIBuilderPtr& builder, BaseUI* /*ui*/) {
    // Leaving for the list ends the round's test where it stands.
    if (builder->Name == CategoryListParameter::screenName && _processTesting) {
        SaveRecorder();
    }
}

void TestingFunctionality::OnNewRound(const CategoryPtr& category) {
    // A recorder still here belongs to a round that never got its feedback. It is saved before the
    // new one replaces it, even when the new category is null.
    if (_processTesting) {
        SaveRecorder();
    }
    if (!category) {
        return;
    }
    _category = category;
    _processTesting = std::make_unique<ProcessTesting>();
    _processTesting->StartRecoredr(_coreGameController.Get(), *category, _gender);
}

void TestingFunctionality::OnAnswerResult(const AnswerViewModel& answer, bool /*isExtraAnswer*/) {
    if (_processTesting) {
        _processTesting->RecorderAnswer(answer);
    }
}

// Repeated answers go into the record just like first ones, so the log shows all that the tester
// tried.
void TestingFunctionality::OnDuplicatedAnswer(const AnswerViewModel& answer) {
    if (_processTesting) {
        _processTesting->RecorderAnswer(answer);
    }
}

void TestingFunctionality::OnEndRound(const std::vector<AnswerViewModel>& /*results*/,
                                      const BonusScoresList& /*bonusScores*/) {
    if (!_processTesting) {
        return;
    }
    if (!_isShowEndRoundDialog) {
        SaveRecorder();
        return;
    }
    // The recorder stays alive while the rating screen is open, so that OnFeedback can add the
    // ratings before saving.
    _uiManager->Show<WordListVerifyEndRound>()->AddEventOnHide({this, &TestingFunctionality::OnFeedback});
}

// The result is null when the screen closed without one. The round is then saved with the
// recorder's own scores, and the category list opens as it does after an exit.
void TestingFunctionality::OnFeedback(const Param& param) {
    const auto* const result = param.As<WordListVerifyEndRound::Result>();
    if (_processTesting) {
        if (result) {
            _processTesting->funScore = result->funScore;
            _processTesting->hardScore = result->hardScore;
            _processTesting->feedBack = result->feedBack;
        }
        // Saving before the list is shown below leaves OnShowUI with no recorder, so the round is
        // not written a second time.
        SaveRecorder();
    }
    if (!_coreGameController || !_category) {
        return;
    }
    // A replay uses the category remembered by OnNewRound, which outlives the recorder.
    if (result && result->iReplay) {
        _coreGameController->RequestNewGame(_category);
        return;
    }
    const std::shared_ptr<CategoryDB>& database = _coreGameController->categoryDb;
    _uiManager->Show(CategoryListParameter::screenName,
                     CategoryListParameter{
                         .categoryDb = database,
                         .categories = IdsOf(database->categories),
                         .defaultCategory = _category->id,
                         .onSelectCategory = {this, &TestingFunctionality::OnSelectCategory},
                     });
}

void TestingFunctionality::OnSelectCategory(const CategoryPtr& category) {
    if (category && _coreGameController) {
        _coreGameController->RequestNewGameWordListTool(category);
    }
}

// Needs a recorder; callers check first. Moving it out before the write empties the member, so
// IsRecording is already false while saving and the recorder is destroyed at the end of this call.
void TestingFunctionality::SaveRecorder() {
    const std::unique_ptr<ProcessTesting> recorder = std::move(_processTesting);
    recorder->SaveRecorder();
}

} // namespace plinkary
