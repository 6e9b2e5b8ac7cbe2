#pragma once

#include "core/saves/IProfileData.h"
#include "round/judging/AnswerViewModel.h"
#include "round/modes/BonusScores.h"

#include <string>
#include <vector>

namespace plinkary {

/// The versus round in play, as of its last answer. It never leaves the device.
class ProfileBackupMatch final : public IProfileData {
public:
    PV_RECORD(ProfileBackupMatch, (IProfileData), matchId, answerViewModels, bonusScores, playTime)
    PV_RECORD_TRAITS(IgnoreProfileData)

    /// Empty between rounds.
    std::string matchId;
    std::vector<AnswerViewModel> answerViewModels;
    BonusScoresList bonusScores;
    /// Whole seconds.
    std::int64_t playTime = 0;

private:
    void OnDeserialized() { std::erase(bonusScores, nullptr); }
};

} // namespace plinkary
