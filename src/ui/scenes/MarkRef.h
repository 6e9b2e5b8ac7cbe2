#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// Makes its node findable by name from anywhere, for as long as it exists: "Systems", "LoadingLayer", "SplashRoot".
class MarkRef final : public Component {
public:
    /// Null is ignored. A node that is added twice is listed twice.
    static void Add(Node* node);
    static void Remove(const Node* node);

    /// The first marked node of that name, or null.
    static Node* Find(std::string_view name);
    static std::vector<Node*> FindList(std::string_view name);

private:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace plinkary
