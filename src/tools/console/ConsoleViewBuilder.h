#pragma once

#include "foundation/Signal.h"

#include <string>
#include <variant>
#include <vector>

namespace plinkary {

/// What a command shows on the console's stack of views: texts, buttons and dropdowns under a title.
class ConsoleViewBuilder : public Owner {
public:
    struct Text {
        std::string text;
        /// The heading that the text stands under, if any.
        std::string category;
        std::string categoryIcon;
    };
    struct Button {
        std::string label;
        Callback<> onPress;
    };
    struct Dropdown {
        std::string label;
        int selectedIndex = 0;
        std::vector<std::string> options;
        Callback<int> onChange;
    };
    using ViewNode = std::variant<Text, Button, Dropdown>;

    explicit ConsoleViewBuilder(std::string title = {}) : title(std::move(title)) {}

    std::string title;
    /// The action button at the top; none without an icon.
    std::string actionIcon;
    Callback<> action;
    bool closeAllSubViewsOnAction = true;
    bool keepScrollPosition = true;

    const std::vector<ViewNode>& Nodes() const { return _nodes; }
    void AddText(std::string text, std::string category = {}, std::string categoryIcon = {});
    void AddButton(std::string label, Callback<> onPress);
    void AddDropdown(std::string label, int selectedIndex, std::vector<std::string> options, Callback<int> onChange);
    void RemoveAllNodes() { _nodes.clear(); }
    /// Draws the nodes again.
    void Rebuild() { onRebuild.Emit(); }

    /// Each time before the view is shown.
    virtual void OnPrepareToShow() {}

    Signal<> onRebuild;

private:
    std::vector<ViewNode> _nodes;
};

} // namespace plinkary
