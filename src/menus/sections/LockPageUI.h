#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/pages/Page.h"

namespace plinkary {

/// The part of the lock panel that is about one page.
class LockPageDetailUI final : public Component {
public:
    void SetUp();
    std::string PageName() const { return GetNode().Get<std::string>("pageName"); }
    std::string UnlockKeyCode() const { return GetNode().Get<std::string>("unlockKey"); }
    bool IsPageUnlocked() const;

private:
    Inject<LocalizationSystem> _localizationSystem{this};
    Child<Label> _textContent{this, "lockRank"};
};

/// Stands in the way of a page that the player's rank has not opened yet, and announces it once when it has.
class LockPageUI final : public Component {
public:
    void SetUp();
    /// When the answer is no, the panel says why. A page without a detail is never locked.
    bool CheckCanGoToPage(Page& page);

    /// The back key, while the panel shows: it does what the close button does, once the button is there.
    /// False when the panel is not showing, so that the key goes on to the page.
    bool OnBack();

    /// The notice of that page has been closed.
    Callback<const Page&> ActionGoToPage;

private:
    void Awake() override;
    LockPageDetailUI* GetPageLockDetail(std::string_view pageName) const;
    bool IsPageUnlocked(std::string_view pageName) const;
    void Open(Page& page, std::string_view clip);
    void OnCloseClicked();

    ChildList<LockPageDetailUI> _details{this, "lockDetail"};
    Child<Label> _textUnlockContent{this, "unlockNotice"};
    Child<Button> _buttonClose{this, "closeLock"};
    Child<Animator> _animator{this, "lockAnimator"};

    Handle<Page> _currentPage;
};

} // namespace plinkary
