/*
 * Turns the output of an exchange into one entry for the reward dialog, with the time until the
 * next reward added.
 */
#include "menus/bonus/MenuRewardEntry.h"

#include "core/exchange/IExchangeManager.h"
#include "foundation/Log.h"
#include "matches/results/ExchangeRewardEntries.h"

namespace plinkary {

std::optional<RewardUiData> MenuRewardEntry(const ExchangeOutputData& output, const LocalizationSystem& loc,
                                            TimeSpan timeLeft) {
    std::vector<RewardUiData> entries =
        output.exchangeInfo ? ExchangeRewardEntries(output, loc) : std::vector<RewardUiData>();
    if (entries.empty()) {
        Log::Error("The exchange {} granted nothing to show", output.exchangeInfo ? output.exchangeInfo->id : "");
        return std::nullopt;
    }
    // A bundle that yields three entries shows the first of them.
    RewardUiData entry = std::move(entries.front());
    entry.showNextRewardTimeLeft = true;
    entry.timeLeft = timeLeft;
    return entry;
}

} // namespace plinkary
