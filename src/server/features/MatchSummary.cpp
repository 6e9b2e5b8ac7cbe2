#include "server/features/MatchSummary.h"

#include "foundation/json/Json.h"
#include "foundation/json/Record.h"
#include "foundation/json/Serializer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace plinkary::server {
namespace {

// The members of the game's own records that decide the turn and the end, under the same keys, so that the game's
// reader finds in them what the devices find: keys in any case, a number or a text as a flag, nulls left out.

struct TurnReading {
    PV_RECORD(TurnReading, (), userId, played)

    std::string userId;
    bool played = false;
};

struct RoundReading {
    PV_RECORD(RoundReading, (), players)

    bool IsOver() const { return std::ranges::all_of(players, &TurnReading::played); }

    std::vector<std::shared_ptr<TurnReading>> players;

private:
    void OnDeserialized() { std::erase(players, nullptr); }
};

struct MatchReading {
    PV_RECORD(MatchReading, (), totalRound, rounds, resign, ownerId, leaver, rejectId, IsTournamentMatch)

    bool IsOver() const {
        if (IsTournamentMatch) {
            return !rounds.empty() && rounds.front()->IsOver();
        }
        // The player who declined sees the match go on, but nobody plays it any more.
        return !leaver.empty() || !resign.empty() || !rejectId.empty() ||
               std::ranges::count_if(rounds, &RoundReading::IsOver) >= totalRound;
    }

    std::string ToMove() const {
        if (ownerId.empty() || IsOver()) {
            return {};
        }
        if (rounds.empty()) {
            return ownerId;
        }
        // Whoever completes a round opens the next, so the owner opens the odd ones.
        const auto& turns = rounds.back()->players;
        const auto byOwner = [this](const auto& turn) { return turn->userId == ownerId; };
        const auto owners = std::ranges::find_if(turns, byOwner);
        const auto others = std::ranges::find_if_not(turns, byOwner);
        TurnReading* first = owners == turns.end() ? nullptr : owners->get();
        TurnReading* second = others == turns.end() ? nullptr : others->get();
        if (rounds.size() % 2 == 0) {
            std::swap(first, second);
        }
        const TurnReading* next = (first && !first->played) || !second ? first : second;
        return next ? next->userId : "";
    }

    int totalRound = 5;
    std::vector<std::shared_ptr<RoundReading>> rounds;
    std::string resign;
    std::string ownerId;
    std::string leaver;
    std::string rejectId;
    bool IsTournamentMatch = false;

private:
    void OnDeserialized() { std::erase(rounds, nullptr); }
};

} // namespace

MatchSummaryReading ReadMatchSummary(const Json& summary) {
    try {
        const auto match = FromJsonValue<MatchReading>(summary);
        MatchSummaryReading reading{.readable = true,
                                    .over = match.IsOver(),
                                    .toMove = match.ToMove(),
                                    .totalRound = match.totalRound,
                                    .tournament = match.IsTournamentMatch,
                                    .ownerId = match.ownerId};
        for (const auto& round : match.rounds) {
            reading.roundsOver.push_back(round->IsOver());
            auto& players = reading.turns.emplace_back();
            for (const auto& turn : round->players) {
                players.push_back(turn->userId);
            }
        }
        return reading;
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace plinkary::server
