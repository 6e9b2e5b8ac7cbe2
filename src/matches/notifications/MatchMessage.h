#pragma once

#include <map>
#include <optional>
#include <string>

namespace plinkary {

class LocalizationSystem;
class MatchData;

/// The news that a match has moved on, as a push message, a local notification or a toast carries it.
struct MatchMessage {
    using Data = std::map<std::string, std::string>;

    /// The value of "system" that marks the data as a match message.
    static constexpr char KEY_SYSTEM[] = "Match";

    /// Both give the round wins from the reader's side.
    static MatchMessage ToOpponent(const MatchData& match, const LocalizationSystem& localization);
    static MatchMessage FromBot(const MatchData& match, const LocalizationSystem& localization);

    /// Nothing for another system's data.
    static std::optional<MatchMessage> Read(const Data& data);
    Data ToData() const;

    std::string matchId;
    std::string title;
    std::string body;
    std::optional<std::string> multiplayerVersion;
    /// The sender's picture.
    std::string avatarUrl;
};

} // namespace plinkary
