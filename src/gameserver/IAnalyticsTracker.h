/*
 * Declares the callbacks through which analytics leave the library. Nightloom holds the tracker by
 * shared pointer and sends error events through it, with the category and subcategories empty.
 */
#pragma once

#include <string>
#include <vector>

namespace plinkary {

/// Lets the host app hear the game-server library's analytics events.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;

    // Nightloom filters out events with an empty name or value beforehand.
    virtual void SendAnalyticsEvent(const std::string& eventName, const std::string& category,
                                    const std::string& subcategory1, const std::string& subcategory2,
                                    const std::string& value, const std::vector<std::string>& customParameters) = 0;
    virtual void SendPurchaseEvent(const std::string& productID, float usdPrice,
                                   const std::string& transactionTimeInMillis, const std::string& transactionID,
                                   const std::vector<std::string>& customParameters) = 0;
};

} // namespace plinkary
