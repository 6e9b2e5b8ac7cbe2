#pragma once

#include "engine/scene/Templates.h"
#include "menus/tabs/UITabButtons.h"
#include "ui/pages/Page.h"

namespace plinkary {

/// One kind of page. `create` makes as many as the player gets just now, which may be none, and each gets a tab.
struct TabTemplatePage {
    TabLook tab;
    std::vector<Page*> (*create)(Node& strip) = nullptr;
};

/// The menu's pages, from left to right.
struct MenuPages {
    std::vector<TabTemplatePage> pageTemplates;
};

/// The `create` of a page that is always there once.
template <class T>
std::vector<Page*> OnePage(Node& strip) {
    return {&Instantiate<T>(strip)};
}

} // namespace plinkary
