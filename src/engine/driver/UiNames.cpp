/*
 * Joins the names from all registered sources, in the order in which the sources were added.
 */
#include "engine/driver/UiNames.h"

#include "engine/Engine.h"

namespace plinkary {

UiNames& UiNames::Get() {
    return ProcessWide<UiNames>();
}

void UiNames::AddSource(Lifetime owner, Source source) {
    // Dead entries are cleared only when a source is added, so Shown has to check each owner
    // itself.
    std::erase_if(_sources, [](const auto& entry) { return !entry.first.IsAlive(); });
    _sources.emplace_back(std::move(owner), std::move(source));
}

std::vector<std::string> UiNames::Shown() const {
    std::vector<std::string> names;
    for (const auto& [owner, source] : _sources) {
        if (owner.IsAlive()) {
            std::ranges::move(source(), std::back_inserter(names));
        }
    }
    return names;
}

} // namespace plinkary
