#pragma once

#include "foundation/time/TimeSpan.h"

#include <string>

namespace plinkary {

/// The English count-downs of the tournament views and popup.
namespace TournamentTimeText {

/// "3 Days, 4 Hours Left"; under a day, "5 Hours, 1 Minute Left ".
std::string TimeLeft(TimeSpan span);
/// "Starts In 1 Day, 2 Hours"; under a day, "Starts In 5 Hours, 1 Minute".
std::string StartsIn(TimeSpan span);

} // namespace TournamentTimeText

} // namespace plinkary
