#pragma once

#include <string>

namespace plinkary {

/// The version of the toolkit that the game runs on, for testers' reports.
std::string EngineVersion();

} // namespace plinkary
