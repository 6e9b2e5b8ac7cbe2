#pragma once

#include "menus/settings/SettingCellView.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class GameEventManager;
class PVGameDatabase;

/// The game's pages on the social networks, and another app to try, whose first visit pays a reward.
class FollowUsScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    Routine TransitionEnter(Param param) override;
    Routine TransitionExit(Param param) override;

private:
    void Awake() override;

    Inject<PVGameDatabase> _database{this};
    Inject<GameEventManager> _eventManager{this};
    Child<Button> _back{this, "back"};
    Child<SettingCellView> _facebookCell{this, "facebookCell"};
    Child<SettingCellView> _instagramCell{this, "instagramCell"};
    Child<SettingCellView> _twitterCell{this, "twitterCell"};
    OptionalChild<SettingCellView> _tryoutHFoldCell{this, "tryoutHFoldCell"};
};

} // namespace plinkary
