#include "matches/play/BackupMatchPlaying.h"

#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "matches/bots/AutoPlayer.h"
#include "matches/manager/MatchManager.h"
#include "matches/play/ProfileBackupMatch.h"
#include "round/controller/CoreGameController.h"
#include "round/screen/CoreGameUI.h"

namespace plinkary {

void BackupMatchPlaying::Start() {
    if (!Backup()->matchId.empty()) {
        StartCoroutine(SubmitSavedRound());
    }
}

void BackupMatchPlaying::StartNewGame(CoreGameController& controller) {
    _controller = &controller;
    controller.Register(*this);
}

void BackupMatchPlaying::CommitTurn(const MatchPtr& match, std::vector<AnswerViewModel> answers,
                                    BonusScoresList bonusScores, std::int64_t playTime) {
    const RoundPtr round = match->LastRound();
    _matchManager->autoPlayer().GenerateFirstRoundAnswersForBotAI(*match);
    MatchManager::SaveResult(*match, *round, std::move(answers), std::move(bonusScores), playTime);
    _matchManager->ProcessSubmitAnswer(match, round);
    Clear();
}

Routine BackupMatchPlaying::SubmitSavedRound() {
    // The statistics and the other listeners to a turn start later than this component.
    co_await WaitUntil([this] { return !_bootstrap || _bootstrap->Progress() >= 1; });

    const auto backup = Backup();
    const MatchPtr match = _matchManager->FindPlayingMatch(backup->matchId, false);
    const auto turn = match && match->LastRound() ? match->LastRound()->FindPlayer() : nullptr;
    if (turn && !turn->played) {
        CommitTurn(match, backup->answerViewModels, backup->bonusScores, backup->playTime);
    } else {
        Clear();
    }
    if (match) {
        _matchManager->NewRound(*match);
    }
}

void BackupMatchPlaying::WriteIfDue() {
    if (std::exchange(_due, false) && _controller && _controller->GetMatchData()) {
        Write();
    }
}

void BackupMatchPlaying::Write() const {
    const auto backup = Backup();
    const CoreGameUI* const screen = _controller->CoreGameUi();
    backup->matchId = _controller->GetMatchData()->id;
    backup->answerViewModels = _controller->AnswerViewModels();
    backup->bonusScores = _controller->BonusScores();
    backup->playTime = screen ? screen->GetPlayTime() : 0;
    // At every answer, so it is encoded and written on the store's thread, from a copy that the round cannot change:
    // the round adds to its bonus scores in place. The turn itself is saved at once when it ends.
    auto snapshot = std::make_shared<ProfileBackupMatch>(*backup);
    snapshot->bonusScores = CloneAll(backup->bonusScores);
    _gameData->SaveProfileDataInBackground(std::move(snapshot));
}

void BackupMatchPlaying::Clear() {
    // The turn is saved: a write still due would bring its round back.
    _due = false;
    const auto backup = Backup();
    backup->matchId.clear();
    backup->answerViewModels.clear();
    backup->bonusScores.clear();
    // On the store's thread, as the backup is written, so that the round's end waits for neither. The turn is saved
    // by then, and a start drops a backup whose turn is played.
    _gameData->SaveProfileDataInBackground(std::make_shared<ProfileBackupMatch>(*backup));
}

std::shared_ptr<ProfileBackupMatch> BackupMatchPlaying::Backup() const {
    return _gameData->GetProfileData<ProfileBackupMatch>();
}

} // namespace plinkary
