#pragma once

#include "engine/motion/Tween.h"
#include "menus/navigation/NavigationItem.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/INavigationListener.h"

namespace plinkary {

class GameEventManager;

/// The bar of tabs at the foot of the menu. Each tab's screen is pushed onto the bar, which stays in view while one of
/// its tabs is the top screen and slides away under any other. The back key of a tab returns to the tab before it.
class NavigationBar final : public BaseScreen, public INavigationListener {
public:
    /// Which tab the next menu opens with, by index.
    static constexpr std::string_view OpenTabKey = "NavigationBarOpenTab";
    static constexpr float hiddenY = -500;

    void MoveToScreen(int index);
    void PresentItem(const std::string& itemName);
    void PresentWithToggleChange(const std::string& uiName);
    void PresentWithBackKey(const std::string& uiName);

    void OnItemOpenUi(const std::string& name) override;
    void OnItemBackKey() override;
    /// Only while the bar is in view: the currency prompt uses it to open the store.
    void OpenUi(const std::string& name) override;

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);
    void PlayAnimationShow();
    void PlayAnimationHide();
    void ResetAnimationShow();
    /// Shows the time-trial tab exactly while its debug switch is on.
    void CheckDebugTimeTrial();

    const std::vector<std::string>& History() const { return _queues; }
    const std::string& Present() const { return _present; }

    Signal<bool> OnVisibleChange;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine StartBar();
    void OnToggleChange(NavigationItem& item, bool isOn);
    void Choose(NavigationItem& item);
    void PresentUI(const UIBuilderPtr& builder, BaseUI* ui);
    void CloseUI(const UIBuilderPtr& builder, BaseUI* ui);
    void OnPushOtherUI(const UIBuilderPtr& builder, BaseUI* ui);
    void CheckVisible();
    bool IsTab(const UIBuilderPtr& builder) const;
    std::vector<BaseUI*> PresentUIByLayer(std::string_view layer) const;

    Inject<UIManager> _uiManager{this};
    Inject<GameEventManager> _gameEvent{this};
    Child<Node> _parent{this, "navBody"};

    std::vector<Handle<NavigationItem>> _items;
    std::vector<std::string> _queues;
    std::string _present;
    void (NavigationBar::*_presentUi)(const std::string&) = &NavigationBar::PresentWithToggleChange;
    std::vector<Handle<BaseUI>> _presentList;
    bool _isVisible = false;
    bool _listening = false;
    Sequence _motion;
};

} // namespace plinkary
