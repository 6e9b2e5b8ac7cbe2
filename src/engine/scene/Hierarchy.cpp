/*
 * Searches subtrees by node name and applies one change to what it finds, recursing through
 * `Children()`.
 */
#include "engine/scene/Hierarchy.h"

namespace plinkary {

Node* FindChildByName(const Node& target, std::string_view childName) {
    const auto children = target.Children();
    if (const auto direct = std::ranges::find(children, childName, &Node::Name); direct != children.end()) {
        return *direct;
    }
    for (const Node* child : children) {
        if (Node* found = FindChildByName(*child, childName)) {
            return found;
        }
    }
    // A path such as "a/b" goes to `Node::Find`. The recursion above has by then tried it from the
    // descendants, so a match further down comes before one found from `target`.
    return childName.find('/') == std::string_view::npos ? nullptr : target.Find(childName);
}

std::vector<Node*> FindChildrenNameContains(const Node& target, std::string_view text) {
    std::vector<Node*> found;
    for (Node* child : target.Children()) {
        if (child->Name().find(text) != std::string::npos) {
            found.push_back(child);
        }
        std::ranges::copy(FindChildrenNameContains(*child, text), std::back_inserter(found));
    }
    return found;
}

void SetActiveChildren(const Node& target, std::string_view text, bool active) {
    // The matches are collected before the first change, so whatever `SetActive` sets off cannot
    // disturb the walk.
    for (Node* node : FindChildrenNameContains(target, text)) {
        node->SetActive(active);
    }
}

void SetRenderOrder(Node& target, int order) {
    target.Set("z", order);
    for (Node* child : target.Children()) {
        SetRenderOrder(*child, order);
    }
}

} // namespace plinkary
