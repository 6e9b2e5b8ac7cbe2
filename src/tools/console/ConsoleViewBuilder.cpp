/*
 * Collects a console view's texts, buttons and dropdowns in the order they are added. Adding a
 * node does not emit onRebuild, so a view already on screen needs Rebuild after its nodes change.
 */
#include "tools/console/ConsoleViewBuilder.h"

namespace plinkary {

void ConsoleViewBuilder::AddText(std::string text, std::string category, std::string categoryIcon) {
    _nodes.emplace_back(Text{std::move(text), std::move(category), std::move(categoryIcon)});
}

void ConsoleViewBuilder::AddButton(std::string label, Callback<> onPress) {
    _nodes.emplace_back(Button{std::move(label), std::move(onPress)});
}

void ConsoleViewBuilder::AddDropdown(std::string label, int selectedIndex, std::vector<std::string> options,
                                     Callback<int> onChange) {
    _nodes.emplace_back(Dropdown{std::move(label), selectedIndex, std::move(options), std::move(onChange)});
}

} // namespace plinkary
