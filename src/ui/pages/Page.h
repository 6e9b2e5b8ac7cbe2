#pragma once

#include "core/Param.h"
#include "engine/scene/Child.h"

namespace plinkary {

class GameData;
class LocalizationSystem;
class PVGameDatabase;

/// One of the pages that lie side by side in the menu. Its template is a `MenuPage`.
class Page : public Component {
public:
    /// As the rank table calls it.
    std::string pageName() const { return GetNode().Get<std::string>("pageName"); }

    /// Runs `OnSetup` and then `TransitionEnter`, whether or not the page is the one in view.
    Routine Init(Param param);
    void InitPage() { StartCoroutine(Init({})); }

    /// The menu has moved here by a tab or from code, not by a swipe.
    virtual Routine OnPageSelected();
    /// The menu has moved here by a swipe.
    virtual void OnPageSwipedTo() {}
    virtual void OnSetup(const Param& /*param*/) {}
    virtual Routine TransitionEnter();
    /// Whether the player has seen the notice that this page is open.
    virtual bool IsProfileThisPageUnlocked() const { return true; }
    virtual void SetProfilePageUnlocked() {}
    /// Tells this page's tab from the tabs of other pages of its kind; empty keeps the tab's own caption.
    virtual std::string TabCaption() const { return {}; }

protected:
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<GameData> _gameData{this};
    Inject<LocalizationSystem> _localizationSystem{this};
};

} // namespace plinkary
