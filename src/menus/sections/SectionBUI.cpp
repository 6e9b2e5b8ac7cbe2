#include "menus/sections/SectionBUI.h"

#include "core/saves/GameData.h"
#include "core/state/MemCached.h"
#include "core/time/TimeSystem.h"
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
    _lockpage->ActionGoToPage = {this, &SectionBUI::OnPageUnlocked};
}

void SectionBUI::OnShow(const Param&) {
    ForgetYesterdaysPage(*_gameData->GetProfileData<SectionBProfile>());
    InitPages();
    _tabGroup->Init();
    _lockpage->SetUp();
    for (int index = 0; index < std::ssize(_pages); ++index) {
        if (!IsPageUnlocked(*_pages[index])) {
            _tabGroup->SetLockButton(index, true);
        } else if (!_pages[index]->IsProfileThisPageUnlocked()) {
            _tabGroup->SetNotificationButton(index, true);
        }
    }
    _tabGroup->OnShowTabButtonAtIdx(_currentIndex);
    MoveToPageIndex(FirstPageIndex(), 0s);
    SetIsVisible(true);
}

void SectionBUI::InitPages() {
    for (const TabTemplatePage& entry : _menuPages->pageTemplates) {
        for (Page* const page : entry.create(*_strip)) {
            page->GetNode().Set("pageIndex", _pages.size());
            _pages.emplace_back(page);
            TabLook tab = entry.tab;
            tab.caption = page->TabCaption();
            _tabGroup->AddTabButton(tab);
            page->InitPage();
        }
    }
}

// Tournaments come and go, so the saved place may be another page's by now, or nobody's.
int SectionBUI::FirstPageIndex() const {
    const int saved = _gameData->GetProfileData<SectionBProfile>()->LastShowPageIndex;
    const bool isOpen = saved >= 0 && saved < std::ssize(_pages) && IsPageUnlocked(*_pages[saved]) &&
                        _pages[saved]->IsProfileThisPageUnlocked();
    return isOpen ? saved : 0;
}

void SectionBUI::SetIsVisible(bool visible) {
    _isVisible = visible;
    OnVisibleChange.Emit(visible);
}

bool SectionBUI::MoveToPageIndex(int indexPage, Seconds moveDuration) {
    if (indexPage < 0 || indexPage >= std::ssize(_pages) || !_lockpage->CheckCanGoToPage(*_pages[indexPage]) ||
        indexPage == _currentIndex) {
        return false;
    }
    SlideTo(indexPage, moveDuration);
    StartCoroutine(_pages[indexPage]->OnPageSelected());
    return true;
}

void SectionBUI::MoveBy(int addIndex) {
    const int target = std::max(0, std::min(_currentIndex + addIndex, static_cast<int>(_pages.size()) - 1));
    if (target != _currentIndex && _lockpage->CheckCanGoToPage(*_pages[target])) {
        SlideTo(target, moveTime);
        _pages[target]->OnPageSwipedTo();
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

// One notice opens all tournaments.
void SectionBUI::OnPageUnlocked(const Page& page) {
    for (int index = 0; index < std::ssize(_pages); ++index) {
        if (_pages[index].Get() == &page || (AsTournament(&page) && AsTournament(_pages[index].Get()))) {
            _tabGroup->SetNotificationButton(index, false);
        }
    }
    MoveToPageIndex(IndexOf(&page), 0s);
}

bool SectionBUI::IsPageUnlocked(const Page& page) const {
    return PageRanks::IsUnlocked(page.pageName());
}

int SectionBUI::IndexOf(const Page* page) const {
    return static_cast<int>(std::ranges::find(_pages, page, &Handle<Page>::Get) - _pages.begin());
}

Page* SectionBUI::GetPageTournament() const {
    const auto first = std::ranges::find_if(_pages, AsTournament, &Handle<Page>::Get);
    return first == _pages.end() ? nullptr : first->Get();
}

bool SectionBUI::IsMatchInCurrentTournamentPage(const MatchData& matchData) const {
    return !_pages.empty() && Holds(_pages[_currentIndex].Get(), matchData);
}

void SectionBUI::MoveToTournamentPageWitchContains(const MatchData& matchData) {
    const auto page = std::ranges::find_if(_pages, [&](const Handle<Page>& p) { return Holds(p.Get(), matchData); });
    if (matchData.IsTournamentMatch && page != _pages.end()) {
        const int index = IndexOf(page->Get());
        Log::Info(" Go To Tournament Page {} - MatchId {}", index, matchData.id);
        MoveToPageIndex(index, 1s);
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
    const Page* const page = GetPageTournament();
    if (!match || !match->IsTournamentMatch || (page && !IsPageUnlocked(*page))) {
        return false;
    }
    if (Holds(page, *match)) {
        MoveToPageIndex(IndexOf(page), 0s);
    }
    return true;
}

} // namespace plinkary
