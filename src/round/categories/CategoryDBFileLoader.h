#pragma once

#include "foundation/Callback.h"

namespace plinkary {

class CategoryDB;

/// Builds a table from a few sample category files, for content tools.
namespace CategoryDBFileLoader {

/// A file that cannot be read is logged and left out.
void Load(const Callback<std::shared_ptr<CategoryDB>>& onComplete);

} // namespace CategoryDBFileLoader

} // namespace plinkary
