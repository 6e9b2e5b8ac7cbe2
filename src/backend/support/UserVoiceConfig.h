#pragma once

#include "foundation/collections/OrderedMap.h"
#include "foundation/json/Record.h"

#include <optional>
#include <string>

namespace plinkary {

/// What the support library is told. A text without a value is sent as null.
struct UserVoiceConfig {
    PV_RECORD(UserVoiceConfig, (), site, key, secret, ssoToken, name, email, guid, customFields, topicId, forumId,
              showForum, showPostIdea, showContactUs, showKnowledgeBase, extraTicketInfo, userTraits)

    /// The game's configuration, with the site, credentials and ids of the build's settings.
    static UserVoiceConfig Build();

    void IdentifyUser(std::string userEmail, std::string userName, std::string userGuid);

    std::optional<std::string> site;
    std::optional<std::string> key;
    std::optional<std::string> secret;
    std::optional<std::string> ssoToken;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> guid;
    OrderedMap<std::string, std::string> customFields;
    int topicId = -1;
    int forumId = -1;
    bool showForum = true;
    bool showPostIdea = true;
    bool showContactUs = true;
    bool showKnowledgeBase = true;
    std::string extraTicketInfo;
    OrderedMap<std::string, std::string> userTraits;
};

} // namespace plinkary
