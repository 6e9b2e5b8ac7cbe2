#pragma once

#include "menus/sections/LockPageUI.h"
#include "menus/tabs/UITabAdsButton.h"
#include "menus/tabs/UITabButtons.h"
#include "ui/pages/TournamentPages.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/SwipeGesture.h"

namespace plinkary {

struct MenuPages;

/// The menu's pages on one strip, with the tab bar beneath. They are planned anew each time the menu opens; the first
/// page is built in the frame after the strip, and the open pages beside the one in view in the frames' spare time, so
/// that a swipe finds its page made. Any other is built when it is first needed.
class SectionBUI final : public BaseScreen, public ITournamentSection {
public:
    static constexpr Seconds moveTime = 0.5s;

    void OnShow(const Param& param) override;
    /// Hands the back key to the page in view.
    void OnBack() override;

    int CurrentIndex() const { return _currentIndex; }
    /// False for the page in view, for one that does not exist, and when the lock panel shows instead.
    bool MoveToPageIndex(int indexPage, Seconds moveDuration);
    void MoveBy(int addIndex);
    void MoveNext();
    void MovePrevious() { MoveBy(-1); }

    bool IsMatchInCurrentTournamentPage(const MatchData& matchData) const override;
    void MoveToTournamentPageWitchContains(const MatchData& matchData) override;
    Routine MoveToCurrentActiveTournament(Seconds moveDuration) override;
    /// Goes to the page of the match last played. False when that was no tournament match, or the page is locked.
    bool MoveToTournamentPage();
    /// The first one, or null. Builds the pages before it.
    Page* GetPageTournament();

    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible);
    Signal<bool> OnVisibleChange;

private:
    struct Slot {
        std::string pageName;
        PageNotice notice = nullptr;
        PlannedPage plan;
        Handle<Page> page;
        LaterCopy coming;
        // A copy that failed is not tried again: the page is built when it is needed.
        bool isAskedFor = false;
        // Set up and entered: a page made ahead waits on its strip until it is first needed.
        bool isStarted = false;
    };

    void Awake() override;

    void InitPages();
    Routine OpenPages();
    /// The page at that index, built now if it was not yet.
    Page& PageAt(int index);
    void Place(int index, Page& page);
    Routine MakeNeighbours();
    std::optional<int> NextNeighbour() const;
    int FirstPageIndex() const;
    /// Whether the lock lets the player go to that page; the lock panel is made only to say no.
    bool CanGoToPage(Page& page);
    LockPageUI& LockPanel();
    void OnPageUnlocked(const Page& page);
    void SlideTo(int index, Seconds duration);
    bool IsPageUnlocked(int index) const;
    bool HasSeenNotice(int index) const;
    int IndexOf(const Page* page) const;

    Inject<MenuPages> _menuPages{this};
    Inject<GameData> _gameData{this};
    Child<Node> _strip{this, "strip"};
    Child<SwipeGesture> _swipe{this, "pages"};
    Child<UITabButtons> _tabGroup{this, "tabs"};
    Child<UITabAdsButton> _adsTab{this, "adsTab"};
    Child<Node> _lockHolder{this, "lockHolder"};
    Handle<LockPageUI> _lockpage;

    std::vector<Slot> _pages;
    int _currentIndex = 0;
    Tween _swipeTweener;
    bool _isVisible = false;
};

} // namespace plinkary
