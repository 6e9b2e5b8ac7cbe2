/*
 * Builds item filters that own their list of ids or codes, so they can outlive the caller's.
 */
#include "core/inventory/ItemFilter.h"

#include "core/inventory/GameItem.h"

#include <algorithm>

namespace plinkary {

ItemFilter ItemFilterNone() {
    return [](const GameItem&) { return true; };
}

ItemFilter ItemFilterById(std::vector<std::string> ids) {
    // An empty list accepts nothing.
    return [ids = std::move(ids)](const GameItem& item) { return std::ranges::find(ids, item.id) != ids.end(); };
}

ItemFilter ItemFilterAnyOfTags(std::vector<std::string> tagCodes) {
    // Without codes this accepts no item.
    return [codes = std::move(tagCodes)](const GameItem& item) { return item.IsMatchAnyOfTags(codes); };
}

ItemFilter ItemFilterAllOfTags(std::vector<std::string> tagCodes) {
    // Without codes this accepts each item that has a tag.
    return [codes = std::move(tagCodes)](const GameItem& item) { return item.IsMatchAllOfTags(codes); };
}

} // namespace plinkary
