/*
 * Writes the news of a match as its reader should see it, and converts it to and from the string
 * map that travels with a notification. The two factories differ only in who is sender and who is
 * reader, and share one composing function. Reading and writing the map use the same keys, so a
 * key changed on one side must change on the other.
 */
#include "matches/notifications/MatchMessage.h"

#include "TranslationKeys/Common.h"
#include "content/localization/LocalizationSystem.h"
#include "foundation/collections/Lists.h"
#include "round/match/MatchData.h"

#include <fmt/format.h>

namespace plinkary {

namespace {

namespace Keys = TranslationKeys::Common;

// Both ids need an entry in the win score. With 2 wins for the reader and 1 for the sender Ann,
// the body is the localized "you" followed by "2 : 1 Ann".
MatchMessage Compose(const MatchData& match, const Profile& sender, const Profile& reader,
                     const LocalizationSystem& localization) {
    const ScoreByPlayer wins = match.GetTotalWinScore();
    return {
        .matchId = match.id,
        .title = localization.GetString(match.isOver() ? Keys::notification_end_game : Keys::notification_your_turn),
        .body = fmt::format("{} {} : {} {}", localization.GetString(Keys::you), wins.at(reader.id), wins.at(sender.id),
                            sender.GetDisplayName()),
        .multiplayerVersion = match.multiplayerVersion,
        .avatarUrl = sender.avatar,
    };
}

} // namespace

// The match must have both players; the same holds for `FromBot`.
MatchMessage MatchMessage::ToOpponent(const MatchData& match, const LocalizationSystem& localization) {
    return Compose(match, *match.GetUserPlayer(), *match.GetOpponentPlayer(), localization);
}

MatchMessage MatchMessage::FromBot(const MatchData& match, const LocalizationSystem& localization) {
    return Compose(match, *match.GetOpponentPlayer(), *match.GetUserPlayer(), localization);
}

std::optional<MatchMessage> MatchMessage::Read(const Data& data) {
    if (ValueOr(data, "system") != KEY_SYSTEM) {
        return std::nullopt;
    }
    // A missing version stays absent instead of becoming empty text, because the receiver skips
    // its version check only when there is none.
    const auto version = data.find("multiplayerVersion");
    return MatchMessage{
        .matchId = ValueOr(data, "matchId"),
        .title = ValueOr(data, "title"),
        .body = ValueOr(data, "body"),
        .multiplayerVersion = version == data.end() ? std::nullopt : std::optional(version->second),
        .avatarUrl = ValueOr(data, "avatarUrl"),
    };
}

MatchMessage::Data MatchMessage::ToData() const {
    Data data{{"system", KEY_SYSTEM}, {"matchId", matchId}, {"title", title}, {"body", body}, {"avatarUrl", avatarUrl}};
    if (multiplayerVersion) {
        data["multiplayerVersion"] = *multiplayerVersion;
    }
    return data;
}

} // namespace plinkary
