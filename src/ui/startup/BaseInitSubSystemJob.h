#pragma once

#include "core/jobs/Job.h"
#include "engine/scene/Component.h"

namespace plinkary {

/// A start-up job that adds services to the master scene's "Systems" object, where they live until the next reboot.
class BaseInitSubSystemJob : public Job {
public:
    static constexpr std::string_view SYSTEMS_NAME = "Systems";

protected:
    /// Comes first. Throws when the master scene is not loaded.
    void FindSystem();

    /// The component's Awake runs before those after it exist: it should first use them in Start.
    template <class T>
    T& Regis(bool bind = true) {
        T& component = systems->AddComponent<T>();
        if (bind) {
            Container::Global().Bind<T>(&component);
        }
        _subSystems.emplace_back(&component);
        return component;
    }

    void InjectSubSystems() const;

    Handle<Node> systems;

private:
    std::vector<Handle<Component>> _subSystems;
};

} // namespace plinkary
