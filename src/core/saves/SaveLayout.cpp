/*
 * Keeps one layout per process, which each store copies when constructed.
 */
#include "core/saves/SaveLayout.h"

#include "engine/Engine.h"

namespace plinkary {

SaveLayout& SaveLayout::Current() {
    return ProcessWide<SaveLayout>();
}

} // namespace plinkary
