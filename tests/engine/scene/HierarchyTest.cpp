/*
 * Builds a small node tree and checks which nodes the name searches find, in what order, and which
 * ones the bulk setters reach.
 */
#include "engine/scene/Hierarchy.h"
#include "engine/Engine.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(HierarchyTest, SearchesPreferADirectChildAndThenTheFirstBranch) {
    const Engine engine;
    Node& root = Node::Create("root");
    Node& deep = Node::Create("star", &Node::Create("inner", &Node::Create("left", &root)));
    Node& shallow = Node::Create("star", &Node::Create("right", &root));
    // Branch order beats depth: `deep`, three levels down under left, is found before `shallow`,
    // two levels down under right.
    EXPECT_EQ(FindChildByName(root, "star"), &deep);
    EXPECT_EQ(FindChildByName(root, "right/star"), &shallow);
    Node& direct = Node::Create("star", &root);
    EXPECT_EQ(FindChildByName(root, "star"), &direct);
    EXPECT_THAT(FindChildrenNameContains(root, "ta"), testing::ElementsAre(&deep, &shallow, &direct));

    shallow.AddComponent<Component>();
    // All three stars match "ta", but only `shallow` has the component.
    SetActiveChildren<Component>(root, "ta", false);
    EXPECT_FALSE(shallow.IsActiveSelf());
    EXPECT_TRUE(deep.IsActiveSelf());

    SetRenderOrder(*FindChildByName(root, "left"), 3);
    EXPECT_EQ(deep.Get<int>("z"), 3);
    EXPECT_EQ(shallow.Get<int>("z"), 0);
}

} // namespace
} // namespace plinkary
