#pragma once

#include "engine/Object.h"

namespace plinkary {

class InGameNotificationSystem;
class LocalizationSystem;
class PVGameDatabase;

/// Shares a link that makes whoever opens it the player's friend.
class FriendInvitation final : public Object {
public:
    /// Shares nothing when the link cannot be shortened.
    void Share();

private:
    std::string LongLink() const;
    void ShareShortLink(const std::string& shortLink);

    Inject<PVGameDatabase> _database{this};
    Inject<LocalizationSystem> _localization{this};
    Inject<InGameNotificationSystem> _notifications{this};
};

} // namespace plinkary
