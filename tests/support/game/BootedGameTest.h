#pragma once

#include "core/config/PVGameDatabase.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "round/categories/CategoryDB.h"
#include "round/match/MatchData.h"
#include "support/game/GameTest.h"

namespace plinkary {

/// The booted game, for tests of rules that read its tables and records. The local player's id is "me".
class BootedGameTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        Record<UserProfile>().profile->id = "me";
    }

    template <class T>
    T& Table() {
        return *Service<PVGameDatabase>().Get<T>();
    }

    template <class T>
    T& Record() {
        return *Service<GameData>().GetProfileData<T>();
    }

    /// A match of the local player's against "you", with its first round.
    MatchPtr NewMatch(const std::string& categoryId = "ID_FD_001") {
        const auto opponent = std::make_shared<Profile>();
        opponent->id = "you";
        auto match = MatchData::CreateGameAndInitializeRound(categoryId, {Record<UserProfile>().profile, opponent});
        match->ownerId = "me";
        return match;
    }
};

} // namespace plinkary
