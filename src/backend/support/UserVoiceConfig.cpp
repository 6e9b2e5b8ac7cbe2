/*
 * Builds the support configuration from the settings; a missing site, key or secret stays without
 * a value.
 */
#include "backend/support/UserVoiceConfig.h"

#include "foundation/Settings.h"
#include "foundation/text/Numbers.h"

namespace plinkary {
namespace {

int IdSetting(std::string_view name) {
    // A missing setting and one that is no number both give -1: "12" becomes 12, "abc" becomes -1.
    return ParseInt(Settings::Find(name).value_or("")).value_or(-1);
}

} // namespace

UserVoiceConfig UserVoiceConfig::Build() {
    UserVoiceConfig config;
    config.site = Settings::Find("supportSite");
    config.key = Settings::Find("supportKey");
    config.secret = Settings::Find("supportSecret");
    config.topicId = IdSetting("supportTopicId");
    config.forumId = IdSetting("supportForumId");
    config.showForum = false;
    config.customFields["app_name"] = "Plinkary Vorn";
    return config;
}

void UserVoiceConfig::IdentifyUser(std::string userEmail, std::string userName, std::string userGuid) {
    // Takes the texts by value and moves them in, replacing earlier ones.
    email = std::move(userEmail);
    name = std::move(userName);
    guid = std::move(userGuid);
}

} // namespace plinkary
