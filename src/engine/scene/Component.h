#pragma once

#include "engine/Object.h"
#include "engine/scene/Node.h"

namespace plinkary {

class ChildBinding;

/// Behaviour attached to a node. Add one with `Node::AddComponent`, `Instantiate` or a `Child` member.
///
/// Frame callbacks run while the component is enabled and its node active, in the order in which components were
/// added. Its routines keep running while it is inactive, and end when it is destroyed.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not available in the constructor: use Awake.
    Node& GetNode() const { return *_node; }
    void SetActive(bool active) const { _node->SetActive(active); }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }

    /// Destroys this component alone, at the end of the frame. `GetNode().Destroy()` takes the node with it.
    void DestroyComponent();

protected:
    /// When added, after the `Child` members are bound.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame callback; never within the call that added the component.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    /// Everything that is destroyed in the same frame still exists here.
    virtual void OnDestroy() {}

private:
    friend class ChildBinding;
    friend class Engine;
    friend class NodeStore;

    Node* _node = nullptr;
    std::vector<ChildBinding*> _bindings;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
};

/// Every component of that type in any scene, inactive ones included.
template <class T>
std::vector<T*> FindObjectsOfType() {
    return Node::Canvas().GetComponentsInChildren<T>();
}

template <class T>
T* FindObjectOfType() {
    const auto all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace plinkary
