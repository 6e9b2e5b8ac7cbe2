#pragma once

#include <string>

namespace plinkary {

/// What the store needs of analytics. While nothing is bound, nothing is reported.
class IPurchaseAnalytics {
public:
    virtual ~IPurchaseAnalytics() = default;

    virtual void LogPurchaseEvent(const std::string& product, float price, float priceUSD, const std::string& currency,
                                  const std::string& userId, bool isOneTimeOffer, bool isSale) = 0;
};

} // namespace plinkary
