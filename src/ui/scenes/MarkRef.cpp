/*
 * Keeps one process-wide list of node handles and looks nodes up in it by name, in the order they
 * were added. The component adds its own node on Awake and removes it on OnDestroy; other code can
 * use the static methods for nodes without it.
 */
#include "ui/scenes/MarkRef.h"

#include "engine/Engine.h"

namespace plinkary {

namespace {

struct MarkedNodes : std::vector<Handle<Node>> {};

} // namespace

void MarkRef::Add(Node* node) {
    if (node) {
        ProcessWide<MarkedNodes>().emplace_back(node);
    }
}

void MarkRef::Remove(const Node* node) {
    MarkedNodes& marked = ProcessWide<MarkedNodes>();
    // Erases the first entry alone, so a node added twice needs two removals.
    if (const auto first = std::ranges::find(marked, node, &Handle<Node>::Get); first != marked.end()) {
        marked.erase(first);
    }
}

Node* MarkRef::Find(std::string_view name) {
    const std::vector<Node*> found = FindList(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> MarkRef::FindList(std::string_view name) {
    std::vector<Node*> found;
    for (const Handle<Node>& node : ProcessWide<MarkedNodes>()) {
        // An empty handle is skipped before the name is read.
        if (node && node->Name() == name) {
            found.push_back(node.Get());
        }
    }
    return found;
}

void MarkRef::Awake() {
    Add(&GetNode());
}

void MarkRef::OnDestroy() {
    Remove(&GetNode());
}

} // namespace plinkary
