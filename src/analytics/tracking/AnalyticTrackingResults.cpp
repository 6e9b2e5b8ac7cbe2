/*
 * Reports games, rounds and time trials as they start and end. Each handler reads its argument,
 * the player's records and the device, gathers the values in a parameter map, lets shared helpers
 * add their counts, and logs the map through _analytic. A round that both sides have played yields
 * List_Complete, followed by either Tournament_Round or Duel_Round. The "first" flags and topic
 * sets belong to the saved statistics: a report reads and changes them in one go, so the record
 * has to be saved afterwards.
 */
#include "analytics/manager/AnalyticManager.h"
#include "analytics/tracking/AnalyticTracking.h"
#include "core/player/Profile.h"
#include "core/player/UserCategory.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "engine/device/Device.h"
#include "foundation/Log.h"
#include "round/match/MatchData.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {
namespace {

// Gives an empty id while the match has no opponent, so callers can search the text without a null
// check.
std::string OpponentId(const MatchData& match) {
    const std::shared_ptr<Profile> opponent = match.GetOpponentPlayer();
    return opponent ? opponent->id : std::string();
}

AnalyticValue Language() {
    return EnumText{std::string(LanguageName(Device::Get().systemLanguage))};
}

/// Reports a "first" flag as it stands, then clears it.
bool TakeFirst(bool& flag) {
    // A flag that starts as true gives true once and false from then on. The change is only in
    // memory until the caller saves the record that owns the flag.
    return std::exchange(flag, false);
}

/// Whether the topic was new to the set, which then holds it.
bool TakeFirstTopic(std::set<std::string>& topics, const std::string& id) {
    // Adding the same id twice gives true, then false. Like TakeFirst it alters the record, so
    // call it once per report.
    return topics.insert(id).second;
}

} // namespace

// The name is empty when no tournament service is bound, when no tournament lists the match, or
// when the tournament has no configured name. An exception from the lookup is logged and also ends
// as an empty name, so the caller's event still goes out.
std::string AnalyticTracking::GetTournamentName(const std::string& matchId) const {
    try {
        const auto tournament = _tournaments ? _tournaments->FindTournamentWhichContainMatch(matchId) : std::nullopt;
        return tournament ? tournament->name.value_or("") : "";
    } catch (const std::exception& error) {
        Log::Error("GetTournamentName Error {}", error.what());
        return {};
    }
}

// The payload is a list of texts read by position: the game type, the value sent as "Friend", and
// a match id that is used only when the type is "Tournament".
void AnalyticTracking::OnStartNewGame(const Param& data) {
    const auto* texts = data.As<std::vector<std::string>>();
    // A payload of another type or a list that is too short reads as empty text, so a list of one
    // entry still gives a valid event with "Friend" empty.
    const auto text = [texts](std::size_t index) {
        return texts && texts->size() > index ? (*texts)[index] : std::string();
    };
    AnalyticParams params = {{"Game Type", text(0)},
                             {"Friend", text(1)},
                             {"Tournament Name", text(0) == "Tournament" ? GetTournamentName(text(2)) : ""},
                             {"Frame ID", _gameData->GetProfileData<UserProfile>()->profile->AvatarFrameId},
                             {"Current Version", Device::Get().appVersion},
                             {"Country Code", Device::Get().countryCode}};
    // The two assignments below come after the shared set, so their values win if the set holds
    // the same keys.
    AddStartedCounts(params);
    params.insert_or_assign("Player_Rank", PlayerRank());
    params.insert_or_assign("Days_Played", DaysPlayed());
    _analytic->LogCustomEvent("Start_Game", params);
}

void AnalyticTracking::OnListAssigned(const MatchData& match) {
    const RoundPtr round = match.LastRound();
    if (!round) {
        return;
    }
    // Looking up the review may create the category's entry, even when the check further down then
    // stops the report.
    const CategoryData::Review review =
        _gameData->GetProfileData<UserCategory>()->GetOrCreateCategory(round->categoryId).review;
    const Result result = match.GetResult();
    const std::string tournamentName = match.IsTournamentMatch ? GetTournamentName(match.id) : "";
    // The statistics decide whether this assignment counts; on a false answer no event is logged.
    if (!Statistics()->CheckListAssigned(match)) {
        return;
    }
    // "Liked" and "Disliked" are separate flags, and both are "false" for a list reviewed as
    // neither fun nor boring. "Friend" is false when the opponent's id has "bot" anywhere in it,
    // as in "bot_12".
    AnalyticParams params = {{"List_ID", round->categoryId},
                             {"Friend", OpponentId(match).find("bot") == std::string::npos},
                             {"Game Type", std::string(match.IsTournamentMatch ? "Tournament" : "Duel")},
                             {"Language", Language()},
                             {"Tournament Name", tournamentName},
                             {"Days_Played", DaysPlayed()},
                             {"PlayerRank", PlayerRank()},
                             {"Liked", std::string(review == CategoryData::Review::fun ? "true" : "false")},
                             {"Disliked", std::string(review == CategoryData::Review::boring ? "true" : "false")},
                             {"Won", std::string(result == Result::Win ? "true" : "false")},
                             {"Current Version", Device::Get().appVersion},
                             {"Repeat List", false},
                             {"Frame ID", _gameData->GetProfileData<UserProfile>()->profile->AvatarFrameId},
                             {"Country Code", Device::Get().countryCode}};
    AddStartedCounts(params);
    _analytic->LogCustomEvent("List_Assigned", params);
}

// Stars are counted on entry and the first-time round step is tracked on exit, whichever path is
// taken. Only the result events in between depend on both sides having played.
void AnalyticTracking::OnCompleteRound(const MatchData& match) {
    OnRoundStars(match);

    const RoundPtr round = match.LastRound();
    const auto player = round ? round->FindPlayer() : nullptr;
    const auto opponent = round ? round->FindOpponent() : nullptr;
    const bool playerPlayed = player && player->played;
    const bool opponentPlayed = opponent && opponent->played;
    // Past this check the round, the player and the opponent are all non-null, because a missing
    // one leaves its "played" flag false. The code below dereferences them without looking again.
    if (!playerPlayed || !opponentPlayed) {
        Log::Info("LogCompleteRound Player Played {} - Opponent Played {}", ValueText(playerPlayed),
                  ValueText(opponentPlayed));
        TrackRoundStep(match);
        return;
    }

    const int score = player->getScore();
    const int opponentScore = opponent->getScore();
    // The result is that of this round, not of the whole game: 7 to 5 gives "TRUE", 5 to 7 "FALSE"
    // and 5 to 5 "DRAW". ReportTournamentRound compares this exact text, so both places must
    // change together.
    const std::string won = score > opponentScore ? "TRUE" : score < opponentScore ? "FALSE" : "DRAW";
    const auto review = _gameData->GetProfileData<UserCategory>()->GetOrCreateCategory(round->categoryId).review;
    const std::string liked = review == CategoryData::Review::fun      ? "TRUE"
                              : review == CategoryData::Review::boring ? "FALSE"
                                                                       : "NEITHER";
    // Stays empty for a duel, without a tournament service, and when no tournament lists the
    // match. Whether it is set picks the second event below.
    const auto tournament = match.IsTournamentMatch && _tournaments
                                ? _tournaments->FindTournamentWhichContainMatch(match.id)
                                : std::nullopt;
    // A count of 1 is no repeat yet; from 2 on the list is reported as repeated.
    const bool repeated = _gameData->GetProfileData<UserCategory>()->GetNumOfRepeatedCategory(round->categoryId) > 1;

    // Without a configured name, "Tournament Name" gets an empty AnalyticValue rather than an
    // empty text.
    AnalyticParams params = {
        {"List_ID", round->categoryId},
        {"Friend", OpponentId(match).find("bot_") == std::string::npos},
        {"Game Type", std::string(match.IsTournamentMatch ? "Tournament" : "Duel")},
        {"Repeat List", repeated},
        {"Tournament Name", tournament && tournament->name ? AnalyticValue(*tournament->name) : AnalyticValue()},
        {"Awnsers_Total", static_cast<int>(player->answers.size())},
        {"Days_Played", DaysPlayed()},
        {"PlayerRank", PlayerRank()},
        {"Liked", liked},
        {"Language", Language()},
        {"Won", won},
        {"Lost", std::string(won == "TRUE" ? "false" : "true")},
        {"Current Version", Device::Get().appVersion},
        {"Country Code", Device::Get().countryCode}};
    AddCompletedCounts(params);
    _analytic->LogCustomEvent("List_Complete", params);

    // List_Complete has been logged by now, so its map can be moved on: the tournament event
    // carries the same properties and adds its own. The duel event starts from a new map instead.
    if (tournament) {
        ReportTournamentRound(std::move(params), won, *tournament);
    } else {
        const std::shared_ptr<UserStatistic> statistics = Statistics();
        Statistic& stat = *statistics->statistic;
        const Result result = match.GetResult();
        AnalyticParams duel = {{"OS", std::string("Android")},
                               {"RoundNumber", static_cast<int>(match.rounds.size())},
                               {"FinalRound", match.IsFinalRound()},
                               {"GameSuccess", result == Result::Win},
                               {"Repeat List", repeated},
                               {"List_ID", round->categoryId},
                               {"Liked", liked},
                               {"Won", score > opponentScore}};
        // Only the flag of the branch taken is cleared, so winning the first round leaves the flag
        // for a lost one to a later round. The event carries just one of the two keys.
        if (score > opponentScore) {
            duel.insert_or_assign("First Won Round", TakeFirst(stat.isFirstRoundWon));
        } else {
            duel.insert_or_assign("First Lost Round", TakeFirst(stat.isFirstRoundLost));
        }
        // These flags concern the game, not the round. A result other than Win, Lose or Resign
        // adds neither key and leaves both flags as they are.
        if (result == Result::Win) {
            duel.insert_or_assign("First Won Game", TakeFirst(stat.isFirstWon));
        } else if (result == Result::Lose || result == Result::Resign) {
            duel.insert_or_assign("First Lost Game", TakeFirst(stat.isFirstLost));
        }
        duel.insert_or_assign("Current Version", Device::Get().appVersion);
        duel.insert_or_assign("Country Code", Device::Get().countryCode);
        AddStartedCounts(duel);
        duel.insert_or_assign("Days Played", DaysPlayed());
        duel.insert_or_assign("PlayerRank", PlayerRank());
        // Stores the cleared flags. Without this, the next launch would load them as still set and
        // report a second "first".
        statistics->Save();
        _analytic->LogCustomEvent("Duel_Round", duel);
    }
    TrackRoundStep(match);
}

// Takes the map by value because it extends the properties of List_Complete for this event alone.
void AnalyticTracking::ReportTournamentRound(AnalyticParams params, const std::string& won,
                                             const ITournamentAnalytics::Tournament& tournament) {
    const std::shared_ptr<UserStatistic> statistics = Statistics();
    Statistic& stat = *statistics->statistic;
    params.insert_or_assign("Platform", std::string("Android"));
    params.insert_or_assign("RoundNumber", tournament.roundNumber);
    params.insert_or_assign("RoundsPlayedInTournament", tournament.roundsPlayedInTournament);
    params.insert_or_assign("Tournament Rounds played Total", _tournaments->TournamentRoundPlayedInTotal());
    params.insert_or_assign("GameSuccess", _tournaments->CheckTierCompleted(tournament.id, tournament.currentTier));
    // Tiers count from 0 in the code and from 1 in the report: currentTier 0 is sent as 1. The
    // completion check above takes the unshifted number.
    params.insert_or_assign("Tier", tournament.currentTier + 1);
    params.insert_or_assign("Prize", tournament.prize ? AnalyticValue(*tournament.prize) : AnalyticValue());
    if (_tournaments->CheckTournamentCompleted(tournament.id)) {
        params.insert_or_assign("First Won Tournament", TakeFirst(stat.isFirstTournamentWon));
        // The topic keys need a configured tournament. Won and lost topics are kept in separate
        // sets, so one topic can be a first in each.
        if (tournament.configId) {
            params.insert_or_assign("First Won Tournament Topic",
                                    TakeFirstTopic(stat.tournamentWonTopics, *tournament.configId));
        }
    }
    if (won == "TRUE") {
        params.insert_or_assign("First Won Tournament Round", TakeFirst(stat.isFirstTournamentRoundWon));
    } else {
        params.insert_or_assign("First Lost Tournament Round", TakeFirst(stat.isFirstTournamentRoundLost));
        params.insert_or_assign("First Lost Tournament", TakeFirst(stat.isFirstTournamentLost));
        if (tournament.configId) {
            params.insert_or_assign("First Lost Tournament Topic",
                                    TakeFirstTopic(stat.tournamentLostTopics, *tournament.configId));
        }
    }
    statistics->Save();
    _analytic->LogCustomEvent("Tournament_Round", params);
}

// The statistics are updated before anything is read back from them, so the record and counts in
// the event are those after this game.
void AnalyticTracking::OnTimeTrialComplete(const MatchData& match) {
    const RoundPtr round = match.LastRound();
    const auto player = round ? round->FindPlayer() : nullptr;
    // A missing round also leaves the player null, so this one check covers both.
    if (!player) {
        return;
    }
    const int score = player->getScore();
    const std::shared_ptr<UserStatistic> statistics = Statistics();
    statistics->SetHightScoreTimeTrial(score);
    statistics->TrackingTimeTrialPlayed();

    AnalyticParams params = {{"List_ID", round->categoryId},
                             {"Days_Played", DaysPlayed()},
                             {"PlayerRank", PlayerRank()},
                             {"Current Version", Device::Get().appVersion},
                             {"Country Code", Device::Get().countryCode},
                             {"Language", Language()},
                             {"Answers_Total", static_cast<int>(player->answers.size())},
                             {"High Score", score},
                             {"Score", score}};
    AddStartedCounts(params);
    AddTimeTrialCounts(params);
    // Read from the record after the score was handed to it above, whereas "Score" is the result
    // of this game alone.
    params.insert_or_assign("Highest Time Trial Score", statistics->statistic->timeTrialHighScore);
    _analytic->LogCustomEvent("TimeTrial_Complete", params);
}

} // namespace plinkary
