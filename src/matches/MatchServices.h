#pragma once

#include "matches/bots/RandomRange.h"

#include <string>

// What matches need of the floors above. Each may be unbound.

namespace plinkary {

class IRatePrompt {
public:
    virtual ~IRatePrompt() = default;

    virtual bool CanShowRateMe() const = 0;
};

class ITournamentMatches {
public:
    virtual ~ITournamentMatches() = default;

    /// How long an AI bot takes over a tournament match.
    virtual RandomRange BotResponseTimeInMinute() const = 0;
    /// A draw from that range.
    virtual int BotRandomResponseMinute() const = 0;
    virtual std::string NotificationIcon() const = 0;
    /// Whether the menu shows the page that holds this match.
    virtual bool IsShowingMatch(const std::string& matchId) const = 0;
    /// Turns the menu to that page; does nothing outside the menu.
    virtual void ShowMatch(const std::string& matchId) = 0;
};

/// The analytics' facts about the player.
class IUserProperties {
public:
    virtual ~IUserProperties() = default;

    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& name, int value) = 0;
};

} // namespace plinkary
