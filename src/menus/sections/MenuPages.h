#pragma once

#include "engine/scene/Templates.h"
#include "menus/tabs/UITabButtons.h"
#include "ui/pages/Page.h"

namespace plinkary {

/// One kind of page. `plan` lists as many as the player gets just now, which may be none, and each gets a tab. What the
/// tabs and the lock panel need is told here, so that a page is built only when it is first needed.
struct TabTemplatePage {
    TabLook tab;
    /// As the rank table calls the pages of this kind.
    std::string pageName;
    PageNotice notice = nullptr;
    std::vector<PlannedPage> (*plan)() = nullptr;
};

/// The menu's pages, from left to right.
struct MenuPages {
    std::vector<TabTemplatePage> pageTemplates;
};

/// The `plan` of a page that is always there once.
template <class T>
std::vector<PlannedPage> OnePage() {
    return {PlanPage<T>()};
}

} // namespace plinkary
