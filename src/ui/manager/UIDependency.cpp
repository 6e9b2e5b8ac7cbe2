/*
 * Shows the companion UIs that a configured UI depends on and hides them when no user is left. On
 * a push or a pop, Begin adds the next UI to each companion's `refs` and releases the current one.
 * Change then shows companions that have a record but no builder, so it relies on Begin having
 * made the record.
 */
#include "ui/manager/UIDependency.h"

#include "ui/manager/UIManager.h"

namespace plinkary {

const UIDependencyItem* UIDependencyConfig::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &UIDependencyItem::name);
    return found == items.end() ? nullptr : &*found;
}

void UIDependency::Awake() {
    for (DelegateSequent* request : {&_uiManager->onPush, &_uiManager->onPop}) {
        request->begin.Connect(this, &UIDependency::Begin);
        request->change.Connect(this, &UIDependency::Change);
    }
    // When a companion itself has been hidden, its record goes too, so a later Begin starts a
    // fresh one.
    _uiManager->onHideUI.Finish.Connect(
        this, [this](const UIBuilderPtr& builder, BaseUI*) { _dependencies.erase(builder->Name); });
}

void UIDependency::Begin(const UIBuilderPtr& current, const UIBuilderPtr& next) {
    // The next UI is added before the current one is released. A companion that both need goes
    // from one ref to two and back to one; the other order would reach zero and hide it.
    for (const std::string& companion : DependenciesOf(*next)) {
        _dependencies[companion].refs.push_back(next);
    }
    for (const std::string& companion : DependenciesOf(*current)) {
        Release(companion, current);
    }
}

void UIDependency::Change(const UIBuilderPtr&, const UIBuilderPtr& next) {
    for (const std::string& companion : DependenciesOf(*next)) {
        if (const auto record = _dependencies.find(companion);
            record != _dependencies.end() && !record->second.builder) {
            record->second.builder = _uiManager->Show(companion);
        }
    }
}

void UIDependency::Release(const std::string& companion, const UIBuilderPtr& user) {
    const auto record = _dependencies.find(companion);
    if (record == _dependencies.end()) {
        return;
    }
    auto& [refs, builder] = record->second;
    if (const auto first = std::ranges::find(refs, user); first != refs.end()) {
        refs.erase(first);
    }
    if (refs.empty()) {
        // `builder` refers into the record, so it is copied before the erase.
        const UIBuilderPtr shown = builder;
        _dependencies.erase(record);
        if (shown) {
            _uiManager->Hide(shown);
        }
    }
}

std::vector<std::string> UIDependency::DependenciesOf(const UIBuilder& builder) const {
    const UIDependencyItem* const item = _config.Find(builder.Name);
    return item ? item->dependencies : std::vector<std::string>();
}

} // namespace plinkary
