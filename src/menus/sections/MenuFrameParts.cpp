/*
 * Runs the parts that frame the menu: the title band, the currency counters, the win bonus and the
 * banner. The header hears the UI manager's transitions, keeps the titled screens in _titled and
 * shows the title of the newest; what OnSetup connects, OnHide takes back. BankRollUI fills its
 * counters at the start and again after a change, once no reward dialog is showing, while
 * MenuTopContent writes them only on a change. The banner enters and exits its placement as the
 * section around it gains and loses visibility.
 */
#include "menus/sections/MenuFrameParts.h"

#include "TranslationKeys/Menu.h"
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/inventory/GameItem.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/ItemFilter.h"
#include "foundation/json/Json.h"
#include "menus/sections/SectionBUI.h"
#include "monetisation/ads/AdvertisementManager.h"
#include "monetisation/banners/IBannerSystem.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

constexpr Seconds clipOverlap = 0.3s;
constexpr char profileScreen[] = "Game.ProfileScreen";

Routine Construct(Animator& animator) {
    animator.SetTrigger("Construct");
    // Returns 0.3 s before the clip ends, so that what waits for it overlaps the tail: a 1 s clip
    // holds for 0.7 s. A clip shorter than the overlap would give a negative wait, which max turns
    // into 0.
    co_await WaitForSeconds(std::max(Seconds(0), animator.ClipLength("Construct") - clipOverlap));
}

} // namespace

void HeaderUI::OnSetup(const Param&) {
    _uiManager->onTransitionEnter.Begin.Connect(this, &HeaderUI::SubMenuEnter);
    _uiManager->onTransitionExit.Begin.Connect(this, &HeaderUI::SubMenuExit);
    _gameEvent->Listen({this, &HeaderUI::OnNameChanged}, {GameEvent::UI::Change_Name});
    // Finds a screen that was already in, or on its way, before the signals above were connected.
    StartCoroutine(WaitSetup());
}

void HeaderUI::OnHide(const Param&) {
    _uiManager->onTransitionEnter.Begin.Disconnect(this);
    _uiManager->onTransitionExit.Begin.Disconnect(this);
    _gameEvent->Unlisten(this, {GameEvent::UI::Change_Name});
    // Needs the list, so it comes before the clear: screens that stay would otherwise keep the
    // mark for a band that is gone.
    for (const UIBuilderPtr& titled : _titled) {
        MarkTitled(titled, false);
    }
    _titled.clear();
}

// Read from the template once: the set-up's wait asks about every screen at each frame that the menu shows, and each
// read of the list through the template cost a third of a million instructions.
std::optional<std::string> HeaderUI::TitleKeyOf(const std::string& name) const {
    if (!_titleKeys) {
        // Made before the loop, so that an empty list counts as read too.
        _titleKeys.emplace();
        for (const Json& item : GetNode().Get<Json>("items")) {
            _titleKeys->emplace_back(item.value("name", ""), item.value("translationKey", ""));
        }
    }
    const auto found = std::ranges::find(*_titleKeys, name, &std::pair<std::string, std::string>::first);
    return found == _titleKeys->end() ? std::nullopt : std::optional(found->second);
}

Routine HeaderUI::WaitSetup() {
    co_await NextFrame();
    for (;;) {
        for (const UIBuilderPtr& pushing : _uiManager->pushings) {
            if (TitleKeyOf(pushing->Name)) {
                SubMenuEnter(pushing, _uiManager->FindUI(pushing));
                co_return;
            }
        }
        for (BaseUI* const ui : _uiManager->PresentUIByLayer(Layers::Screens)) {
            if (const UIBuilderPtr builder = _uiManager->FindBuilder(*ui); builder && TitleKeyOf(builder->Name)) {
                SubMenuEnter(builder, ui);
                co_return;
            }
        }
        co_await NextFrame();
    }
}

void HeaderUI::SubMenuEnter(const UIBuilderPtr& builder, BaseUI*) {
    const auto key = builder ? TitleKeyOf(builder->Name) : std::nullopt;
    if (!key) {
        return;
    }
    // Coming in again moves a screen to the end instead of listing it twice: with A, B in the
    // list, A entering gives B, A.
    std::erase(_titled, builder);
    _titled.push_back(builder);
    _currentBuilder = builder;
    MarkTitled(builder, true);
    // By key, so that a change of language on the settings screen retitles it at once.
    if (builder->Name == profileScreen) {
        _txtHeader->SetText(ProfileHeader());
    } else {
        _txtHeader->SetKey(*key);
    }
    // The fade under way is stopped first, or an old fade-out would go on working against the new
    // fade-in.
    _fade.Kill();
    _fade = Tween::Fade(this, _txtHeader, 1, GetNode().Get<double>("timeFade") * 1s);
}

// A screen that leaves keeps its mark, so that its layout does not change on the way out.
void HeaderUI::MarkTitled(const UIBuilderPtr& builder, bool titled) const {
    if (BaseUI* const ui = builder ? _uiManager->FindUI(builder) : nullptr; ui && ui->GetNode().Has("titleAbove")) {
        ui->GetNode().Set("titleAbove", titled);
    }
}

void HeaderUI::SubMenuExit(const UIBuilderPtr& builder, BaseUI*) {
    std::erase(_titled, builder);
    // A screen that is not the current one only loses its place in the list; the title stays.
    if (!builder || builder != _currentBuilder) {
        return;
    }
    // A titled screen that this one was shown over has made room for the band: it gets its title back.
    const std::vector<BaseUI*> present = _uiManager->PresentList();
    // Drops the screens whose UI is no longer present, so that the last one left is the newest
    // still shown. With A, B, C in the list, when C leaves and B is already gone, A gets the
    // title.
    std::erase_if(_titled, [&](const UIBuilderPtr& titled) {
        return std::ranges::find(present, _uiManager->FindUI(titled)) == present.end();
    });
    if (!_titled.empty()) {
        SubMenuEnter(_titled.back(), nullptr);
        return;
    }
    _fade.Kill();
    _fade = Tween::Fade(this, _txtHeader, 0, GetNode().Get<double>("timeFade") * 1s);
}

// The profile's title carries the name, which the player may change right there.
void HeaderUI::OnNameChanged() {
    // _currentBuilder keeps the last screen after the title has faded out, so the list has to tell
    // whether a title is still up.
    if (_currentBuilder && _currentBuilder->Name == profileScreen && !_titled.empty()) {
        _txtHeader->SetText(ProfileHeader());
    }
}

std::string HeaderUI::ProfileHeader() const {
    const std::string name = _userInfoManager->Mine()->profile->GetDisplayName(30);
    return _loc->GetString(TranslationKeys::Menu::profile_header,
                           _loc->GetString(TranslationKeys::Menu::player_profile_header, name));
}

Routine HeaderUI::TransitionEnter(Param) {
    _anim->SetTrigger("enter");
    co_await _anim->WaitStateFinish("enter");
}

Routine HeaderUI::TransitionExit(Param) {
    _anim->SetTrigger("exit");
    co_await _anim->WaitStateFinish("exit");
}

void BankRollUI::Awake() {
    _coinButton->onClick.Connect(this, &BankRollUI::OpenCoinBankroll);
    _starButton->onClick.Connect(this, &BankRollUI::OpenStarBankroll);
}

void BankRollUI::Start() {
    _inventory->RegisterListener(
        {this, [this](const InventoryItem&, int, const InventoryUpdateSource&) { StartCoroutine(CurrencyChanged()); }},
        ItemFilterAnyOfTags({"currency"}));
    UpdateCurrency();
    _rewardDialog.Follow(this, *_uiManager);
}

void BankRollUI::UpdateCurrency() {
    _coinBankRollLabel->SetText(std::to_string(_inventory->GetItemQuantity("currency")));
    _starBankRollLabel->SetText(std::to_string(_inventory->GetItemQuantity("star")));
}

Routine BankRollUI::CurrencyChanged() {
    // The frame in between gives a dialog that opens along with the change time to show before it
    // is asked about. Each change starts its own run, and their order does not matter, as each
    // writes the quantities held at that moment and not a difference.
    co_await NextFrame();
    co_await WaitUntil([this] { return !_rewardDialog.IsShowing(); });
    UpdateCurrency();
}

void BankRollUI::OpenCoinBankroll() {
    OpenItem(GetNode().Get<std::string>("coinBankroll"));
}

void BankRollUI::OpenStarBankroll() {
    OpenItem(GetNode().Get<std::string>("starBankroll"));
}

void BankRollUI::OpenItem(const std::string& uiName) {
    _uiManager->Show(uiName);
}

Routine BankRollUI::TransitionEnter(Param) {
    co_await Construct(*_animator);
}

Routine BankRollUI::TransitionExit(Param) {
    // The fade is over before the trigger is set, and nothing here waits for the Destruct clip.
    co_await FadeOut(0.2s);
    _animator->SetTrigger("Destruct");
}

void BonusUI::Start() {
    _animator->On("PlayAnimationWinBonus", this, &BonusUI::PlayAnimationWinBonus);
    StartCoroutine([this]() -> Routine {
        _winBonus.Start(*_bonusWinButton);
        co_await NextFrame();
    });
}

Routine BonusUI::TransitionEnter(Param) {
    co_await Construct(*_animator);
}

Routine BonusUI::TransitionExit(Param) {
    co_await FadeOut(0.2s);
    _animator->SetTrigger("Destruct");
}

void MenuTopContent::Start() {
    _winBonus.Start(*_bonusWinButton);
    _inventory->RegisterListener({this, [this](const InventoryItem& item, int change,
                                               const InventoryUpdateSource&) { OnCurrencyChanged(item, change); }},
                                 ItemFilterAnyOfTags({"currency"}));
}

// The counters keep the layout's text until the first change.
void MenuTopContent::OnCurrencyChanged(const InventoryItem& item, int) {
    // An item without info gets an empty id and so matches neither counter.
    const std::string id = item.itemInfo ? item.itemInfo->id : "";
    if (id == "currency") {
        _coinBankRollLabel->SetText(std::to_string(item.quantity));
    } else if (id == "star") {
        _starBankRollLabel->SetText(std::to_string(item.quantity));
    }
}

void BannerSectionB::Start() {
    if (SectionBUI* const section = GetNode().GetComponentInParent<SectionBUI>()) {
        section->OnVisibleChange.Connect(this, &BannerSectionB::OnVisibleChange);
        // The signal is not repeated for a late listener, so a section that became visible before
        // this connected is caught up with here.
        if (section->IsVisible()) {
            OnVisibleChange(true);
        }
    }
}

std::string BannerSectionB::Placement() const {
    return GetNode().Get<std::string>(_advertisement->IsRemovedAd() ? "removeAdPlacementName" : "placementName");
}

void BannerSectionB::OnVisibleChange(bool visible) {
    const std::string placement = Placement();
    // An empty name in the template means no banner for this case, so nothing is entered or left.
    if (placement.empty()) {
        return;
    }
    if (visible) {
        _bannerSystem->EnterPlacement(placement, false);
    } else {
        _bannerSystem->ExitPlacement(placement);
    }
}

void BannerSectionB::OnDestroy() {
    // The section may go while still visible, with no change to hidden reported, so the placement
    // is left here too.
    if (const std::string placement = Placement(); !placement.empty() && _bannerSystem) {
        _bannerSystem->ExitPlacement(placement);
    }
}

} // namespace plinkary
