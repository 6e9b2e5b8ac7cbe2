#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace plinkary {

class Page;

/// The story page, in the languages that the story is written in.
std::vector<Page*> StoryPages(Node& strip);

} // namespace plinkary
