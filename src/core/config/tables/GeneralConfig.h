/*
 * Holds general settings as text and flags, and converts the four time settings through
 * ConvertTime whenever a getter is called. An override written into the table therefore shows at
 * the next call, with no converted copy to refresh.
 */
#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/time/TimeSpan.h"

namespace plinkary {

/// Links, login options and cache lifetimes.
struct GeneralConfig final : BaseDataTable {
    std::string privacyPolicy;
    std::string termsOfService;
    bool facebookLogin = true;
    bool appleLogin = true;
    std::string redirectApi = "pv://";
    std::string dynamicLinkDomain;
    std::string inviteImageUrl;
    std::string androidUrl;
    std::string iosUrl;
    std::string categoryDBUrl;
    // This and the three cache times are lengths written as "hh:mm": "00:30" is half an hour, and
    // an empty text counts as zero.
    std::string sessionExpireTime;
    std::string cacheFriendInfoTime;
    std::string cacheMatchDataTime;
    std::string cacheLeaderboardTime;

    /// The app's store page.
    const std::string& GetUrl() const { return androidUrl; }
    const std::string& GetCategoryDBUrl() const { return categoryDBUrl; }

    TimeSpan GetSessionExpireTime() const { return ConvertTime(sessionExpireTime); }
    TimeSpan GetCacheFriendInfoTime() const { return ConvertTime(cacheFriendInfoTime); }
    TimeSpan GetCacheMatchDataTime() const { return ConvertTime(cacheMatchDataTime); }
    TimeSpan GetCacheLeaderboardTime() const { return ConvertTime(cacheLeaderboardTime); }

    /// Reads exactly "hh:mm"; anything else is zero.
    static TimeSpan ConvertTime(std::string_view strTime);

    // A name listed here is also the member's key in JSON, so renaming a member changes which
    // manifest and override values reach it.
    PV_RECORD(GeneralConfig, (BaseDataTable), privacyPolicy, termsOfService, facebookLogin, appleLogin, redirectApi,
              dynamicLinkDomain, inviteImageUrl, androidUrl, iosUrl, categoryDBUrl, sessionExpireTime,
              cacheFriendInfoTime, cacheMatchDataTime, cacheLeaderboardTime)
};

} // namespace plinkary
