#pragma once

#include "core/Param.h"
#include "engine/scene/Child.h"
#include "engine/scene/Templates.h"

#include <functional>

namespace plinkary {

class GameData;
class LocalizationSystem;
class PVGameDatabase;
struct Profile;

/// The profile's flag that says the player has seen the notice that a kind of page is open; none for a kind without.
using PageNotice = bool Profile::*;

/// Whether the player has seen that notice; true when there is none.
bool HasSeenPageNotice(const GameData& gameData, PageNotice notice);

/// One of the pages that lie side by side in the menu. Its template is a `MenuPage`.
class Page : public Component {
public:
    /// As the rank table calls it.
    std::string pageName() const { return GetNode().Get<std::string>("pageName"); }
    /// The menu gives these as it builds the page, from the page's kind.
    void SetKind(const std::string& pageName, PageNotice notice);

    /// Runs `OnSetup` and then `TransitionEnter`, whether or not the page is the one in view.
    Routine Init(Param param);
    void InitPage() { StartCoroutine(Init({})); }

    /// The menu has moved here by a tab or from code, not by a swipe.
    virtual Routine OnPageSelected();
    /// The menu has moved here by a swipe.
    virtual void OnPageSwipedTo() {}
    virtual void OnSetup(const Param& /*param*/) {}
    virtual Routine TransitionEnter();
    /// The back key, while this page is in view.
    virtual void OnBack() {}
    /// Whether the player has seen the notice that this page is open.
    bool IsProfileThisPageUnlocked() const;
    void SetProfilePageUnlocked();

protected:
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<GameData> _gameData{this};
    Inject<LocalizationSystem> _localizationSystem{this};

private:
    PageNotice _notice = nullptr;
};

/// A page that the player gets just now, told before it is built: the menu makes each page in the frames' spare time
/// once it is beside the one in view, or at once when it is needed sooner.
struct PlannedPage {
    /// Tells this page's tab from the tabs of other pages of its kind; empty keeps the tab's own caption.
    std::string caption;
    std::function<Page&(Node& strip)> build;
    /// Hands the page to `ready` once it is made; until then it is not on the strip.
    std::function<LaterCopy(Node& strip, Callback<Page&> ready)> buildLater;
};

/// A page of class `T`, made from `templateName`, with `setUp` run on it once it is made.
template <class T>
PlannedPage PlanPage(std::string caption = {}, std::function<void(T&)> setUp = {},
                     std::string templateName = std::string(TypeName<T>())) {
    return {std::move(caption),
            [setUp, templateName](Node& strip) -> Page& {
                T& page = Instantiate<T>(strip, templateName);
                if (setUp) {
                    setUp(page);
                }
                return page;
            },
            [setUp, templateName](Node& strip, Callback<Page&> ready) {
                return InstantiateLater<T>(strip,
                                           {ready.GetOwner(),
                                            [setUp, ready](T& page) {
                                                if (setUp) {
                                                    setUp(page);
                                                }
                                                ready(page);
                                            }},
                                           templateName);
            }};
}

} // namespace plinkary
