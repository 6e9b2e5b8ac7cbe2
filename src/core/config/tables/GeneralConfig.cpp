/*
 * Reads the text as a time of day: "01:30" is ninety minutes, "24:00" zero.
 */
#include "core/config/tables/GeneralConfig.h"

#include "foundation/time/DateTime.h"

namespace plinkary {

TimeSpan GeneralConfig::ConvertTime(std::string_view strTime) {
    return DateTime::TryParseExact(strTime, "HH:mm").value_or(DateTime()).TimeOfDay();
}

} // namespace plinkary
