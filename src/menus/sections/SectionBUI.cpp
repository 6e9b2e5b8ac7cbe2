#include "menus/sections/SectionBUI.h"

#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "core/time/TimeSystem.h"
#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"
#include "menus/sections/MenuPages.h"
#include "menus/sections/PageRanks.h"
#include "menus/sections/SectionBProfile.h"
#include "round/match/MatchData.h"
#include "round/statistics/UserStatistic.h"

namespace plinkary {
namespace {

const ITournamentPage* AsTournament(const Page* page) {
    return dynamic_cast<const ITournamentPage*>(page);
}

bool Holds(const Page* page, const MatchData& match) {
    return AsTournament(page) && AsTournament(page)->IsContainMatchId(match.id);
}

void ForgetYesterdaysPage(SectionBProfile& saved) {
    if (const DateTime now = TimeSystem::Now(); now.Date() != saved.LastShowPageTime.Date()) {
        saved.LastShowPageIndex = -1;
        saved.LastShowPageTime = now;
        saved.Save();
    }
}

} // namespace

void SectionBUI::Awake() {
    _tabGroup->onTouch.Connect(this, [this](int index) { MoveToPageIndex(index, 0s); });
    _swipe->OnSwipeLeft.Connect(this, &SectionBUI::MovePrevious);
    _swipe->OnSwipeRight.Connect(this, &SectionBUI::MoveNext);
}

void SectionBUI::OnShow(const Param&) {
    ForgetYesterdaysPage(*_gameData->GetProfileData<SectionBProfile>());
    InitPages();
    _tabGroup->Init();
    for (int index = 0; index < std::ssize(_pages); ++index) {
        if (!IsPageUnlocked(index)) {
            _tabGroup->SetLockButton(index, true);
        } else if (!HasSeenNotice(index)) {
            _tabGroup->SetNotificationButton(index, true);
        }
    }
    _tabGroup->OnShowTabButtonAtIdx(_currentIndex);
    SetIsVisible(true);
    StartCoroutine(OpenPages());
}

void SectionBUI::InitPages() {
    for (const TabTemplatePage& kind : _menuPages->pageTemplates) {
        for (PlannedPage& plan : kind.plan()) {
            TabLook tab = kind.tab;
            tab.caption = plan.caption;
            _tabGroup->AddTabButton(tab);
            _pages.push_back({kind.pageName, kind.notice, std::move(plan), {}});
        }
    }
}

// A frame after the strip and its tabs: made in one frame, they were the largest of the menu's return. The first page
// is the menu's own (its popups, the fetch of the matches), so it is built whichever page is shown; one that is asked
// for before then is built at once.
Routine SectionBUI::OpenPages() {
    co_await NextFrame();
    if (!_pages.empty()) {
        PageAt(0);
    }
    MoveToPageIndex(FirstPageIndex(), 0s);
    co_await MakeNeighbours();
}

Page& SectionBUI::PageAt(int index) {
    Slot& slot = _pages[index];
    // A page on its way is finished now, and comes through its own hand-over.
    slot.coming.Complete();
    if (!slot.page) {
        Place(index, slot.plan.build(*_strip));
    }
    // A page made ahead starts, and plays its entrance, only once it is needed, as one built then does: played out of
    // view, the entrance would be missed, and its last frames drawn where nobody sees them.
    if (!std::exchange(slot.isStarted, true)) {
        slot.page->InitPage();
    }
    return *slot.page;
}

void SectionBUI::Place(int index, Page& page) {
    Slot& slot = _pages[index];
    page.GetNode().Set("pageIndex", index);
    page.SetKind(slot.pageName, slot.notice);
    slot.page = &page;
}

// One at a time, and from the frame after the menu's own, which is large enough already.
Routine SectionBUI::MakeNeighbours() {
    for (;;) {
        co_await NextFrame();
        const bool isMaking = std::ranges::any_of(_pages, [](const Slot& slot) { return slot.coming.IsPending(); });
        if (const std::optional<int> next = NextNeighbour(); next && !isMaking) {
            Slot& slot = _pages[*next];
            slot.isAskedFor = true;
            slot.coming =
                slot.plan.buildLater(*_strip, {this, [this, index = *next](Page& page) { Place(index, page); }});
        }
    }
}

// The later one first, as the player more often pages on. A page that the lock holds is the panel's business.
std::optional<int> SectionBUI::NextNeighbour() const {
    for (const int index : {_currentIndex + 1, _currentIndex - 1}) {
        if (index >= 0 && index < std::ssize(_pages) && !_pages[index].isAskedFor && !_pages[index].page &&
            IsPageUnlocked(index) && HasSeenNotice(index)) {
            return index;
        }
    }
    return std::nullopt;
}

// Tournaments come and go, so the saved place may be another page's by now, or nobody's.
int SectionBUI::FirstPageIndex() const {
    const int saved = _gameData->GetProfileData<SectionBProfile>()->LastShowPageIndex;
    const bool isOpen = saved >= 0 && saved < std::ssize(_pages) && IsPageUnlocked(saved) && HasSeenNotice(saved);
    return isOpen ? saved : 0;
}

void SectionBUI::OnBack() {
    if (_lockpage && _lockpage->OnBack()) {
        return;
    }
    if (!_pages.empty()) {
        PageAt(_currentIndex).OnBack();
    }
}

void SectionBUI::SetIsVisible(bool visible) {
    _isVisible = visible;
    OnVisibleChange.Emit(visible);
}

bool SectionBUI::MoveToPageIndex(int indexPage, Seconds moveDuration) {
    if (indexPage < 0 || indexPage >= std::ssize(_pages) || !CanGoToPage(PageAt(indexPage)) ||
        indexPage == _currentIndex) {
        return false;
    }
    SlideTo(indexPage, moveDuration);
    StartCoroutine(PageAt(indexPage).OnPageSelected());
    return true;
}

void SectionBUI::MoveBy(int addIndex) {
    const int target = std::max(0, std::min(_currentIndex + addIndex, static_cast<int>(_pages.size()) - 1));
    if (target != _currentIndex && CanGoToPage(PageAt(target))) {
        SlideTo(target, moveTime);
        PageAt(target).OnPageSwipedTo();
    }
}

void SectionBUI::MoveNext() {
    MoveBy(1);
    if (_currentIndex > 1) {
        _gameData->GetProfileData<UserStatistic>()->DisableToastTournament();
    }
}

void SectionBUI::SlideTo(int index, Seconds duration) {
    _currentIndex = index;
    _swipeTweener.Kill();
    if (duration > 0s) {
        _swipeTweener = Tween::Property(this, _strip, "position", static_cast<float>(index), duration);
    } else {
        _strip->Set("position", index);
    }
    _tabGroup->OnShowTabButtonAtIdx(index);

    const auto saved = _gameData->GetProfileData<SectionBProfile>();
    saved->LastShowPageIndex = index;
    saved->Save();
}

// A page whose rank is reached and whose notice is seen needs no panel; any other, one with no rank in the table
// included, is the panel's to decide. Most visits to the menu never show the panel, and it is a large template.
bool SectionBUI::CanGoToPage(Page& page) {
    const bool isOpen = PageRanks::IsUnlocked(page.pageName()) && page.IsProfileThisPageUnlocked();
    return isOpen || LockPanel().CheckCanGoToPage(page);
}

LockPageUI& SectionBUI::LockPanel() {
    if (!_lockpage) {
        LockPageUI& panel = Instantiate<LockPageUI>(*_lockHolder);
        panel.ActionGoToPage = {this, &SectionBUI::OnPageUnlocked};
        panel.SetUp();
        _lockpage = &panel;
    }
    return *_lockpage;
}

// One notice opens all the pages that share its flag, as it does all tournaments.
void SectionBUI::OnPageUnlocked(const Page& page) {
    const int unlocked = IndexOf(&page);
    if (unlocked == std::ssize(_pages)) {
        return;
    }
    for (int index = 0; index < std::ssize(_pages); ++index) {
        if (index == unlocked || (_pages[index].notice && _pages[index].notice == _pages[unlocked].notice)) {
            _tabGroup->SetNotificationButton(index, false);
        }
    }
    MoveToPageIndex(unlocked, 0s);
}

bool SectionBUI::IsPageUnlocked(int index) const {
    return PageRanks::IsUnlocked(_pages[index].pageName);
}

bool SectionBUI::HasSeenNotice(int index) const {
    return HasSeenPageNotice(*_gameData, _pages[index].notice);
}

int SectionBUI::IndexOf(const Page* page) const {
    return static_cast<int>(std::ranges::find(_pages, page, [](const Slot& slot) { return slot.page.Get(); }) -
                            _pages.begin());
}

Page* SectionBUI::GetPageTournament() {
    for (int index = 0; index < std::ssize(_pages); ++index) {
        if (Page& page = PageAt(index); AsTournament(&page)) {
            return &page;
        }
    }
    return nullptr;
}

bool SectionBUI::IsMatchInCurrentTournamentPage(const MatchData& matchData) const {
    return !_pages.empty() && Holds(_pages[_currentIndex].page.Get(), matchData);
}

void SectionBUI::MoveToTournamentPageWitchContains(const MatchData& matchData) {
    if (!matchData.IsTournamentMatch) {
        return;
    }
    for (int index = 0; index < std::ssize(_pages); ++index) {
        if (Holds(&PageAt(index), matchData)) {
            Log::Info(" Go To Tournament Page {} - MatchId {}", index, matchData.id);
            MoveToPageIndex(index, 1s);
            return;
        }
    }
}

Routine SectionBUI::MoveToCurrentActiveTournament(Seconds moveDuration) {
    if (const Page* const page = GetPageTournament(); page && AsTournament(page)->IsCurrentActiveTournamentPage()) {
        MoveToPageIndex(IndexOf(page), moveDuration);
    }
    co_await WaitForSeconds(moveDuration);
}

bool SectionBUI::MoveToTournamentPage() {
    const auto match = MemCached::Get<MatchPtr>(MatchData::CacheKey);
    if (!match || !match->IsTournamentMatch) {
        return false;
    }
    const Page* const page = GetPageTournament();
    if (page && !IsPageUnlocked(IndexOf(page))) {
        return false;
    }
    if (Holds(page, *match)) {
        MoveToPageIndex(IndexOf(page), 0s);
    }
    return true;
}

} // namespace plinkary
