#pragma once

#include "engine/scene/Component.h"
#include "round/categories/Category.h"
#include "tools/qa/playlog/ProcessTesting.h"

#include <memory>

namespace plinkary {

class CoreGameController;
class GameData;
class PVGameDatabase;
class TestingFunctionality;
class UIManager;

/// The word-list play-test tool's scene: asks the tester's gender, then lets the tester pick a category and play it.
class WordListVerifyController final : public Component {
public:
    static constexpr std::string_view testMatchId = "TestMatch";
    static constexpr std::string_view genderQuestion = " Are you Male or Female?";

    void ConfirmSex(Gender gender);

    CoreGameController* GameController() const { return _coreGameController.get(); }

private:
    void Start() override;
    void StartFirstRound(const CategoryPtr& category);

    Inject<UIManager> _uiManager{this};
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    std::unique_ptr<CoreGameController> _coreGameController;
    Handle<TestingFunctionality> _testingFunctionality;
};

} // namespace plinkary
