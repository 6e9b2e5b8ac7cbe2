#pragma once

#include "engine/scene/Component.h"
#include "ui/manager/UIBuilder.h"

#include <map>

namespace plinkary {

class UIManager;

/// The companions that the UI of that registry name needs.
struct UIDependencyItem {
    std::string name;
    std::vector<std::string> dependencies;
};

struct UIDependencyConfig {
    std::vector<UIDependencyItem> items;

    const UIDependencyItem* Find(std::string_view name) const;
};

/// Shows a companion UI, such as a header bar, while pushes and pops lead through screens that need it.
class UIDependency final : public Component {
public:
    explicit UIDependency(UIDependencyConfig config) : _config(std::move(config)) {}

private:
    struct DependRef {
        /// The UIs that need the companion.
        std::vector<UIBuilderPtr> refs;
        /// The companion, once shown.
        UIBuilderPtr builder;
    };

    void Awake() override;

    void Begin(const UIBuilderPtr& current, const UIBuilderPtr& next);
    void Change(const UIBuilderPtr& current, const UIBuilderPtr& next);
    void Release(const std::string& companion, const UIBuilderPtr& user);
    std::vector<std::string> DependenciesOf(const UIBuilder& builder) const;

    Inject<UIManager> _uiManager{this};
    UIDependencyConfig _config;
    std::map<std::string, DependRef> _dependencies;
};

} // namespace plinkary
