/*
 * Gives the screens plain data to hand to their cells: an address goes to SetOpenUrl, and a reward
 * can go to SetReward or SetDisplayReward.
 */
#pragma once

#include "core/config/BaseDataTable.h"
#include "core/exchange/ExchangeInfo.h"

namespace plinkary {

/// An address that differs by store.
struct OpenUrlConfig {
    PV_RECORD(OpenUrlConfig, (), android, ios)

    std::string GetUrl() const { return android; }

    std::string android;
    std::string ios;
};

/// The addresses and one-time rewards of the settings and follow-us screens.
class SettingMenuConfig final : public BaseDataTable {
public:
    // Lists each field declared below by name, so a field added or renamed there has to change
    // here too.
    PV_RECORD(SettingMenuConfig, (BaseDataTable), rateUrl, followUsReward, facebookReward, facebookUrl, twitterReward,
              twitterUrl, instagramReward, instagramUrl, tryOutHFoldReward, tryOutHFoldUrl, privacyPolicyUrl,
              termsOfServiceUrl, loginFbReward)

    OpenUrlConfig rateUrl;
    std::shared_ptr<ExchangeInfo> followUsReward;
    std::shared_ptr<ExchangeInfo> facebookReward;
    OpenUrlConfig facebookUrl;
    std::shared_ptr<ExchangeInfo> twitterReward;
    OpenUrlConfig twitterUrl;
    std::shared_ptr<ExchangeInfo> instagramReward;
    OpenUrlConfig instagramUrl;
    std::shared_ptr<ExchangeInfo> tryOutHFoldReward;
    OpenUrlConfig tryOutHFoldUrl;
    OpenUrlConfig privacyPolicyUrl;
    OpenUrlConfig termsOfServiceUrl;
    // The login cell only displays this as a badge; it does not pay it on a tap.
    std::shared_ptr<ExchangeInfo> loginFbReward;
};

} // namespace plinkary
