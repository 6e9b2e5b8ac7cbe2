#pragma once

#include "core/inventory/GameItem.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/tournament/UserTournamentModel.h"
#include "round/match/MatchData.h"

namespace plinkary {

class IInventory;
class LocalizationSystem;
class MatchManager;
class PVGameDatabase;
struct Tournament;
class TournamentSystem;
class UIManager;

enum class TournamentRoundStatus { Ready, Waiting, Win, Failed, None };
PV_ENUM(TournamentRoundStatus, Ready, Waiting, Win, Failed, None)

/// One match of the tier, numbered, with its state. Its template shows the state.
class TournamentMatchItem final : public Component {
public:
    void Initialize(int index, std::string matchId, TournamentRoundStatus status);
    void UpdateData(TournamentRoundStatus status);
    const std::string& MatchId() const { return _matchId; }
    TournamentRoundStatus Status() const { return _status; }

    Signal<int, const std::string&> OnClickEvent;

private:
    void Awake() override;
    void SetupView();

    Inject<LocalizationSystem> _localization{this};
    Child<Button> _tap{this, "."};
    Child<Label> _roundName{this, "roundName"};

    int _index = 0;
    std::string _matchId;
    TournamentRoundStatus _status = TournamentRoundStatus::None;
};

/// The prize of the tier, and whether it is still to be won, won or lost.
class TournamentPrizeItem final : public Component {
public:
    void Initialize(int tierIndex, TournamentTierStatus status, std::shared_ptr<GameItem> reward, int quality,
                    bool isFrame);
    void UpdateStatus(TournamentTierStatus status);

private:
    void SetupView();

    Inject<LocalizationSystem> _localization{this};
    Child<Image> _icon{this, "prizeIcon"};
    Child<Label> _prizeText{this, "prizeText"};

    TournamentTierStatus _status = TournamentTierStatus::Uncomplete;
    std::shared_ptr<GameItem> _reward;
    int _tierIndex = 0;
    bool _isFrame = false;
    int _quality = 0;
};

/// What a tournament page shows while the tournament runs: the tier's matches, its prize, the time left and the one
/// button that fits: play, look at the match that waits for the bot, try the tier again, or collect.
class TournamentActiveView final : public Component {
public:
    void Initialize(const std::string& tournamentId);

    void OnPlayButtonClicked();
    void OnWaitingClicked();
    void OnResetTournamentClicked();
    void OnCollectClicked();

    bool CheckWaitForOpponent() const;
    /// A match that is gone counts as won when the tier booked it, as failed in a failed tier, else as ready.
    TournamentRoundStatus GetStatusRound(const std::string& matchId) const;
    /// Spacing between the round items: a tablet's screen is nearly square.
    static bool IsTabletDevice(float width, float height);

    Signal<> OnResetTierEvent;
    Signal<> OnCollectPrizeEvent;

private:
    void Awake() override;

    const TournamentModel* Model() const;
    const TournamentTierModel* CurrentTier() const;
    void InitRoundData();
    void InitPrizeData();
    void SetUpButton();
    void EnableButton(TournamentTierStatus status);
    void ResetRoundItems();
    void OnCompleteMatch(const std::string& tournamentId, const std::string& matchId);
    void OnTierCompleted(const std::string& tournamentId);
    void OnTierFailed(const std::string& tournamentId);
    void RoundItemClick(int index, const std::string& matchId);
    void ShowResultScreen(const std::string& matchId);
    void ShowLastMatch();
    Routine CollectTierReward();

    Inject<PVGameDatabase> _database{this};
    Inject<MatchManager> _matchManager{this};
    Inject<TournamentSystem> _tournamentSystem{this};
    Inject<UIManager> _uiManager{this};

    Child<Node> _roundLayout{this, "rounds"};
    Child<TournamentPrizeItem> _tierPrize{this, "prizeItem"};
    Child<Button> _collectButton{this, "collect"};
    Child<Button> _startRoundButton{this, "startRound"};
    Child<Button> _resetButton{this, "reset"};
    Child<Button> _waitingButton{this, "waiting"};
    Child<Label> _timeRemain{this, "timeRemain"};

    std::string _tournamentId;
    std::vector<Handle<TournamentMatchItem>> _roundItems;
    bool _collecting = false;
};

} // namespace plinkary
