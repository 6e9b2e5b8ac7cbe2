/*
 * Looks up the table "ranks" in the live database on each call, and throws rather than hand out an
 * empty list of thresholds.
 */
#include "core/player/RankThresholds.h"

#include "core/config/PVGameDatabase.h"

namespace plinkary {

const std::vector<float>& RankThresholds::Current() {
    PVGameDatabase* database = PVGameDatabase::Instance();
    const auto index = database ? database->Tables().IndexOf("ranks") : std::nullopt;
    const auto ranks = index ? database->Tables().As<RankThresholds>(*index) : nullptr;
    if (!ranks || ranks->totalXpRequired.empty()) {
        throw std::logic_error("There is no rank table");
    }
    return ranks->totalXpRequired;
}

} // namespace plinkary
