/*
 * Fills and drives the news popup. Setup gives the same news to the carousel and the list, then
 * shows the one that the config asks for. Each turn of the carousel, by arrow or by index, goes
 * through MoveToPageIndex, which slides the page holder and brings arrows and dots in line.
 * Closing first has the popup system update its news, then hands over to the base screen.
 */
#include "progression/updates/UpdatePopupScreen.h"

#include "core/config/PVGameDatabase.h"
#include "engine/scene/Templates.h"
#include "foundation/Log.h"
#include "progression/updates/UpdatePopupSystem.h"

namespace plinkary {

// Rebuilds the row from nothing. The old nodes are destroyed as well as their handles dropped, so
// a second call does not leave old dots beside the new ones.
void PageIndexIndicatorsController::Setup(int numOfPages) {
    for (const Handle<PageIndexIndicator>& indicator : _indicators) {
        if (indicator) {
            indicator->GetNode().Destroy();
        }
    }
    _indicators.clear();
    for (int i = 0; i < numOfPages; ++i) {
        _indicators.emplace_back(&Instantiate<PageIndexIndicator>(GetNode()));
    }
}

void PageIndexIndicatorsController::ShowPageIndicator(int pageIndex) {
    for (int i = 0; i < std::ssize(_indicators); ++i) {
        _indicators[i]->SetVisibility(i == pageIndex);
    }
}

void PopupCorouselController::Awake() {
    _leftIndicator->onClick.Connect(this, &PopupCorouselController::MoveToPreviousPage);
    _rightIndicator->onClick.Connect(this, &PopupCorouselController::MoveToNextPage);
}

void PopupCorouselController::SetupAllPage(const std::vector<UpdatePopupModel>& models) {
    _pages.clear();
    for (const UpdatePopupModel& model : models) {
        PopupCorouselItem& page = Instantiate<PopupCorouselItem>(*_pageHolder);
        page.Setup(model);
        _pages.emplace_back(&page);
    }
    // The dots must exist before UpdateIndicators below can light the first one.
    _indexIndicatorsController->Setup(static_cast<int>(_pages.size()));
    _currentPageIndex = 0;
    _pageHolder->Set("x", 0);
    UpdateIndicators();
}

void PopupCorouselController::MoveToPageIndex(int index) {
    // Without pages the clamp below would get an upper bound of -1 under a lower bound of 0, which
    // std::clamp does not allow.
    if (_pages.empty()) {
        return;
    }
    // Going past either end lands on the end page: with three pages, index 3 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(_pages.size()) - 1);
    if (index != _currentPageIndex) {
        const float width = _pageViewPort->Size().x;
        // Moving the holder left brings later pages into the window. At a width of 600, page 2
        // sits at x = -1200.
        _move = Tween::Property(this, _pageHolder, "x", -width * static_cast<float>(index), _moveTime)
                    .SetEase(Ease::OutCubic);
        // Set at once, not when the slide ends, so a quick second tap counts from the page being
        // moved to.
        _currentPageIndex = index;
    }
    UpdateIndicators();
}

void PopupCorouselController::MoveToNextPage() {
    MoveToPageIndex(_currentPageIndex + 1);
    Log::Info("Move To Next Page");
}

void PopupCorouselController::MoveToPreviousPage() {
    MoveToPageIndex(_currentPageIndex - 1);
    Log::Info("Move To Previous Page");
}

// An arrow shows only when there is a page on its side. With one page or none, both are hidden.
void PopupCorouselController::UpdateIndicators() {
    _leftIndicator->SetActive(_currentPageIndex > 0);
    _rightIndicator->SetActive(_currentPageIndex + 1 < std::ssize(_pages));
    _indexIndicatorsController->ShowPageIndicator(_currentPageIndex);
}

void PopupVerticalController::SetupAllItems(const std::vector<UpdatePopupModel>& models) {
    for (const UpdatePopupModel& model : models) {
        Instantiate<PopupVerticalItem>(*_itemHolder).Setup(model);
    }
}

void UpdatePopupScreen::Awake() {
    _okay->onClick.Connect(this, &UpdatePopupScreen::OnBack);
    _close->onClick.Connect(this, &UpdatePopupScreen::OnBack);
}

void UpdatePopupScreen::OnSetup(const Param&) {
    // Lets the screen close again when it is set up another time.
    _closing = false;
    const auto& news = _updatePopupSystem->AvailableUpdatePopups;
    _corouselController->SetupAllPage(news);
    _verticalController->SetupAllItems(news);
    const bool carousel = _database->Get<UpdatePopupConfig>()->ShouldUseCorouselStyle;
    _corouselController->SetActive(carousel);
    _verticalController->SetActive(!carousel);
}

void UpdatePopupScreen::OnBack() {
    // The exchange sets the flag and returns its old value, so only the first call gets through
    // and the update and close run once.
    if (!std::exchange(_closing, true)) {
        _updatePopupSystem->UpdateAvailableUpdatePopups();
        BaseScreen::OnBack();
    }
}

} // namespace plinkary
