#pragma once

#include "ui/pages/Page.h"

#include <vector>

namespace plinkary {

/// The story page, in the languages that the story is written in.
std::vector<PlannedPage> StoryPages();

} // namespace plinkary
