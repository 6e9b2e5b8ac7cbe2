#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/tournament/TournamentPopupSystem.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

struct Tournament;

/// Names the running tournament, how long it has left and its frame. Okay turns the menu to its page.
/// Its parameter is a `std::shared_ptr<TournamentPopupSystem::BoolObject>`.
class TournamentPopupScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;

private:
    void Awake() override;
    void OnOkayClicked();
    void SetupFrames(const Tournament& tournament);

    Inject<PVGameDatabase> _database{this};
    Inject<TournamentSystem> _tournamentSystem{this};
    Child<Label> _title{this, "title"};
    Child<Label> _tourName{this, "tourName"};
    Child<Label> _tourDescription{this, "tourDescription"};
    Child<Label> _body{this, "body"};
    Child<Label> _action{this, "action"};
    Child<Label> _time{this, "time"};
    Child<Image> _leftFrame{this, "leftFrame"};
    Child<Image> _rightFrame{this, "rightFrame"};
    Child<Button> _okay{this, "okay"};

    std::shared_ptr<TournamentPopupSystem::BoolObject> _shouldMoveToFirstTournament;
};

} // namespace plinkary
