#pragma once

#include "foundation/Log.h"

#include <string_view>
#include <vector>

/// What the running test has logged. A logged exception fails the test unless the test takes it.
/// Set PLINKARY_TEST_LOG=1 to see the whole log on standard error.
namespace plinkary::TestLog {

std::vector<LogEntry> Entries();
int Count(std::string_view text);
bool Contains(std::string_view text);

/// Whether exceptions containing `text` were logged. They no longer fail the test.
bool TakeException(std::string_view text);

} // namespace plinkary::TestLog
