/*
 * Declares the news popup as small components, each bound to child nodes by name. The screen holds
 * a carousel and a scrolling list, and each makes one item for each piece of news. The carousel
 * owns the page position and passes it down to the row of dots, which keeps no position of its
 * own.
 */
#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/updates/UpdatePopupConfig.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class PVGameDatabase;
class UpdatePopupSystem;

/// One page of the carousel.
class PopupCorouselItem final : public Component {
public:
    // The description goes to the label as it is; no text key or placeholder is resolved here.
    void Setup(const UpdatePopupModel& model) { _mainText->SetText(model.Description); }

private:
    // The string is the name of the child node, so a rename in the layout has to be made here too.
    Child<Label> _mainText{this, "mainText"};
};

/// One entry of the scrolling list.
class PopupVerticalItem final : public Component {
public:
    void Setup(const UpdatePopupModel& model) { _mainText->SetText(model.Description); }

private:
    Child<Label> _mainText{this, "mainText"};
};

/// A dot for each page, the current one lit.
class PageIndexIndicator final : public Component {
public:
    // Sets a property and leaves the node active, so how a lit or unlit dot looks is up to the
    // layout.
    void SetVisibility(bool shouldShow) { GetNode().Set("shown", shouldShow); }
};

// The row of dots under the carousel's control. Setup must run with the page count before a dot
// can be lit; an index without a dot leaves them all unlit.
class PageIndexIndicatorsController final : public Component {
public:
    void Setup(int numOfPages);
    void ShowPageIndicator(int pageIndex);

private:
    std::vector<Handle<PageIndexIndicator>> _indicators;
};

/// Pages side by side behind a window, turned by the arrows.
class PopupCorouselController final : public Component {
public:
    // Goes back to the first page, without a slide.
    void SetupAllPage(const std::vector<UpdatePopupModel>& models);
    void MoveToPageIndex(int index);
    void MoveToNextPage();
    void MoveToPreviousPage();
    int CurrentPageIndex() const { return _currentPageIndex; }

private:
    void Awake() override;
    void UpdateIndicators();

    // The holder carries the pages and is what moves. The view port stays put, and its width is
    // the distance of one page.
    Child<Node> _pageHolder{this, "pageHolder"};
    Child<Node> _pageViewPort{this, "pageViewPort"};
    Child<Button> _leftIndicator{this, "leftIndicator"};
    Child<Button> _rightIndicator{this, "rightIndicator"};
    Child<PageIndexIndicatorsController> _indexIndicatorsController{this, "pageIndicatorsHolder"};

    // In the order of the news. The size of this list sets the limits for page moves and arrows.
    std::vector<Handle<PopupCorouselItem>> _pages;
    // Counted from zero. During a slide this is already the page being moved to.
    int _currentPageIndex = 0;
    // The same for a turn of one page or of several.
    Seconds _moveTime = 0.35s;
    Tween _move;
};

// Shows all the news at once, so unlike the carousel it keeps no position.
class PopupVerticalController final : public Component {
public:
    void SetupAllItems(const std::vector<UpdatePopupModel>& models);

private:
    Child<Node> _itemHolder{this, "itemHolder"};
};

/// What is new in this version. Closing it marks the news as shown for this version.
class UpdatePopupScreen final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override;

private:
    void Awake() override;

    Inject<PVGameDatabase> _database{this};
    Inject<UpdatePopupSystem> _updatePopupSystem{this};
    Child<PopupCorouselController> _corouselController{this, "corouselController"};
    Child<PopupVerticalController> _verticalController{this, "verticalController"};
    Child<Button> _okay{this, "okay"};
    Child<Button> _close{this, "close"};

    // True from the first OnBack until the next OnSetup. Both buttons lead to OnBack, so this also
    // covers a tap on each of them.
    bool _closing = false;
};

} // namespace plinkary
