#pragma once

#include "engine/scene/Component.h"
#include "round/controller/ICoreGameListener.h"
#include "round/match/MatchData.h"

#include <memory>

namespace plinkary {

class Bootstrap;
class CoreGameController;
class GameData;
class MatchManager;
class ProfileBackupMatch;

/// Keeps the round in play on the disk until it is saved as a turn, so that a round cut short counts at the next start.
class BackupMatchPlaying final : public Component, public ICoreGameListener {
public:
    void StartNewGame(CoreGameController& controller);

    /// Makes the answers the player's turn in the match's last round, and then drops the backup. Open the next round
    /// only after this: a backup that outlived it would be taken for that round's answers.
    void CommitTurn(const MatchPtr& match, std::vector<AnswerViewModel> answers, BonusScoresList bonusScores,
                    std::int64_t playTime);

    // An answer is told once and then once per bonus that pays it, so the round is written once, at the frame's end.
    void OnNewRound(const CategoryPtr&) override { _due = true; }
    void OnAnswerResult(const AnswerViewModel&, bool) override { _due = true; }
    void OnScoreBonus(const AnswerViewModel&, const BaseBonusScores&) override { _due = true; }

private:
    void Start() override;
    void OnEndOfFrame() override { WriteIfDue(); }
    // A phone may end a suspended game without another frame.
    void OnApplicationPause(bool paused) override {
        if (paused) {
            WriteIfDue();
        }
    }
    void OnApplicationQuit() override { WriteIfDue(); }
    void WriteIfDue();
    Routine SubmitSavedRound();
    void Write() const;
    void Clear();
    std::shared_ptr<ProfileBackupMatch> Backup() const;

    Inject<MatchManager> _matchManager{this};
    Inject<GameData> _gameData{this};
    Inject<Bootstrap> _bootstrap{this};
    Handle<CoreGameController> _controller;
    bool _due = false;
};

} // namespace plinkary
