/*
 * Opens the next round of a match in three stages: NewRound checks that one may be opened, the
 * match's topicId picks the ordinary or the topic path, and the chosen category goes to
 * match.NewRound. Both paths fall back on a random category through AddRoundOrRandom. Between the
 * stages an empty string means that no category was found, and only at the end does it become a
 * null round.
 */
#include "matches/rounds/RoundCreator.h"

#include "core/player/UserCategory.h"
#include "core/saves/GameData.h"
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "foundation/collections/Lists.h"
#include "round/match/LocalPlayer.h"
#include "round/match/MatchEvents.h"
#include "round/match/UserMatch.h"
#include "round/topics/CategoriesSystem.h"
#include "round/topics/CategoryRandom.h"
#include "round/tutorial/FTUESystem.h"

#include <algorithm>

namespace plinkary {

RoundPtr RoundCreator::NewRound(MatchData& match) {
    if (std::ssize(match.rounds) >= match.totalRound || match.LastRoundIsPlaying()) {
        return nullptr;
    }
    const RoundPtr round = match.topicId.empty() ? NewOrdinaryRound(match) : NewTopicRound(match);
    if (!round) {
        Log::Error("Match {} gets no new round: there is no category to play", match.id);
        return nullptr;
    }
    // Comes before the save, so that a stored match is written with its new topic pool.
    match.UpdatePlayerTopicPool(LocalPlayerId(), _categoriesSystem->GetTopicsFollowed());
    // A copy is none of the stored matches, so saving them here would only encode them all once more, which was the
    // slowest part of a bot's turn.
    const auto& stored = _gameData->GetProfileData<UserMatch>()->matches;
    // Compares addresses, not ids: a copy with the id of a stored match does not count as stored.
    if (std::ranges::any_of(stored, [&](const MatchPtr& kept) { return kept.get() == &match; })) {
        _gameData->SaveProfileData<UserMatch>();
    }
    return round;
}

RoundPtr RoundCreator::NewOrdinaryRound(MatchData& match) {
    std::string categoryId;
    // The tutorial goes before the bonus round. If either yields an empty id, AddRoundOrRandom
    // draws a random category instead.
    if (_ftueSystem->IsUnderFTUECategories(false)) {
        categoryId = TutorialCategory(match);
    } else if (std::ssize(match.rounds) + 1 == match.bonusRound) {
        // bonusRound counts from one: with two rounds present and a bonusRound of 3, the round
        // about to be made is the bonus one.
        categoryId = PickUnplayed(_categoriesSystem->FindBonusCategories());
    }

    const RoundPtr round = AddRoundOrRandom(match, categoryId);
    if (round) {
        MatchEvents::Get().OnRoundCreated.Emit();
    }
    return round;
}

RoundPtr RoundCreator::NewTopicRound(MatchData& match) {
    // The match's own topic holds for its first round only; later rounds draw from the topics the
    // player follows.
    const std::string topic = match.rounds.empty() ? match.topicId : _categoriesSystem->RandomTopicFollowed();
    const auto candidates = topic.empty()
                                ? std::vector<std::string>()
                                : _categoriesSystem->FindLeastPlayedCategoriesByTopic(topic, match.IsNonUSMatch());
    if (candidates.empty()) {
        return AddRoundOrRandom(match, "");
    }
    const RoundPtr round = match.NewRound(ChooseRandomly(candidates));
    // Set on this path only; a round from the random fallback above gets no topic here.
    round->topicId = topic;
    return round;
}

RoundPtr RoundCreator::AddRoundOrRandom(MatchData& match, const std::string& categoryId) const {
    const std::string chosen = categoryId.empty() ? RandomCategory(match) : categoryId;
    return chosen.empty() ? nullptr : match.NewRound(chosen);
}

std::string RoundCreator::TutorialCategory(const MatchData& match) {
    const std::string current = _ftueSystem->GetCurrentFTUECategoryId();
    return match.ContainsCategoryInRounds(current) ? _ftueSystem->GetNextFTUECategoryId(current) : current;
}

std::string RoundCreator::RandomCategory(const MatchData& match) const {
    auto candidates = _categoriesSystem->GetAvailableCategories(match.multiplayerVersion, match.IsNonUSMatch());
    const auto letterCategories = _categoriesSystem->FindBonusCategories();
    // Keeps the bonus categories out of random rounds, so that they stay special to the bonus
    // round.
    std::erase_if(candidates, [&](const std::string& id) { return Contains(letterCategories, id); });
    return PickUnplayed(candidates);
}

std::string RoundCreator::PickUnplayed(const std::vector<std::string>& categoryIds) const {
    return CategoryRandom::GetRandomCategoryId(categoryIds, *_gameData->GetProfileData<UserCategory>());
}

} // namespace plinkary
