#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// A direct child of that name, or else the first match within each child in turn. Null when there is none.
Node* FindChildByName(const Node& target, std::string_view childName);
/// Depth first, each parent before its children.
std::vector<Node*> FindChildrenNameContains(const Node& target, std::string_view text);

/// Every descendant whose name contains `text`.
void SetActiveChildren(const Node& target, std::string_view text, bool active);

/// Stacks `target` and everything below it at `order` among their siblings, as a sorting order does.
void SetRenderOrder(Node& target, int order);

/// The `T`s on `target` and below it whose node's name contains `text`.
template <class T>
std::vector<T*> FindComponentsNameContains(const Node& target, std::string_view text) {
    auto components = target.GetComponentsInChildren<T>();
    std::erase_if(components, [text](const Component* component) {
        return component->GetNode().Name().find(text) == std::string::npos;
    });
    return components;
}

template <class T>
void SetActiveChildren(const Node& target, std::string_view text, bool active) {
    for (const Component* component : FindComponentsNameContains<T>(target, text)) {
        component->SetActive(active);
    }
}

template <class T>
void SetActiveComponents(const Node& target, bool active) {
    SetActiveChildren<T>(target, "", active);
}

/// Destroys the components, not their nodes.
template <class T>
void RemoveComponentChildren(const Node& target, std::string_view text) {
    for (Component* component : FindComponentsNameContains<T>(target, text)) {
        component->DestroyComponent();
    }
}

} // namespace plinkary
