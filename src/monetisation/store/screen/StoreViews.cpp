/*
 * Fills and animates the parts of the store: tags, cards, section headers and whole sections.
 * Setup methods write the content and can be run again on the same view, which is how a refresh
 * works. Motion works on scale and alpha: PrepareAnim puts a part in its closed state, and the
 * show and hide routines tween from whatever state they find. A section leads, folding and
 * unfolding itself and starting its header and cards at set times.
 */
#include "monetisation/store/screen/StoreViews.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/exchange/ExchangeInfo.h"
#include "core/inventory/IInventory.h"
#include "monetisation/store/purchases/PurchaseManager.h"

#include <algorithm>

namespace plinkary {
namespace {

// Running tweens are killed first, or they would go on and overwrite the scale set here.
void Prepare(Node& node, float scaleX, float scaleY) {
    Tween::KillAll(node);
    node.SetScale({scaleX, scaleY});
}

void Hidden(Node& node) {
    Tween::KillAll(node);
    node.SetAlpha(0);
}

// A missing text gives an empty string. Without a localization system the text's own default is
// used.
std::string TextOf(const std::shared_ptr<TextLocalizationData>& text, const LocalizationSystem* localization) {
    if (!text) {
        return {};
    }
    return localization ? text->Get(localization->GetTextLanguage()) : text->Get();
}

} // namespace

// Tags

void StoreTagView::Setup(const Store::Tag* tag, const LocalizationSystem* localization) {
    const bool shown = tag && !tag->icon.empty() && tag->name;
    SetActive(shown);
    if (tag) {
        if (!tag->icon.empty()) {
            _image->SetSource(tag->icon);
        }
        if (tag->name) {
            _tagName->SetText(TextOf(tag->name, localization));
        }
    }
}

// Cards

void StoreItemView::Awake() {
    // The callback is looked up at the tap, not here, so the screen can assign onClick after the
    // card is made.
    _buttonBuy->onClick.Connect(this, [this] { onClick(*this); });
}

void StoreItemView::Setup(std::shared_ptr<Store::Item> item) {
    // Kept so that Refresh can run the whole setup again with the same item. A null item is stored
    // too, but leaves the card looking as it did.
    data = std::move(item);
    if (!data) {
        return;
    }
    GetNode().SetName(data->id);
    // So that a driver can tell the buttons apart.
    _buttonBuy->GetNode().SetName("buy" + data->id);
    _icon->SetSource(data->icon);
    SetupTags(data->GetCurrentTags());
    SetupReward(data->GetDeprecateReward(), data->GetReward());
    SetupPrice(data->GetDeprecatePrice(), data->GetPrice());
    SetupPurchaseType(*data);
}

// The tag views are made the first time the card has a tag, and kept from then on. There are at
// most three, so tags beyond the third are not shown.
void StoreItemView::SetupTags(const std::vector<std::string>& tags) {
    // All at once, since a Repeater makes every copy again when its count changes.
    if (!tags.empty() && _tagViews.empty()) {
        GetNode().Set("tagCount", static_cast<int>(maxTags));
        for (Node* const tag : GetNode().FindAll("tag")) {
            _tagViews.emplace_back(&tag->GetOrAddComponent<StoreTagView>());
        }
    }
    const auto table = _database->Get<StoreItems>();
    bool anyShown = false;
    for (std::size_t index = 0; index < _tagViews.size(); ++index) {
        if (index < tags.size()) {
            // Switched on first, because Setup may hide it again when the tag is unknown or lacks
            // its icon or name. Hence the check below reads the node's state: two tags of which
            // one is hidden still give hasTags true, two hidden ones give false.
            _tagViews[index]->SetActive(true);
            _tagViews[index]->Setup(table->GetTag(tags[index]), _localization.TryGet());
            anyShown = anyShown || _tagViews[index]->GetNode().IsActiveSelf();
        } else {
            _tagViews[index]->SetActive(false);
        }
    }
    GetNode().Set("hasTags", anyShown);
}

// The old title group serves two purposes. On an offer it shows the former reward struck through;
// otherwise it shows the extra rewards after a plus sign, without the strike. Each branch sets
// both the group and the strike, since a refresh may move the card from one case to another.
void StoreItemView::SetupReward(const std::shared_ptr<ExchangeInfo>& old, const std::shared_ptr<ExchangeInfo>& reward) {
    const ITextSource* const texts = _localization.TryGet();
    if (!reward) {
        _title->SetText({});
        _oldTitleGroup->SetActive(false);
        _strikeThrough->SetActive(false);
        return;
    }
    // Compares the objects, not what they grant: the same object in both places means there is no
    // offer.
    if (old && old != reward) {
        _oldTitle->SetText(old->GetMainRewardDescription(texts));
        _oldTitleGroup->SetActive(true);
        _strikeThrough->SetActive(true);
        _title->SetText(reward->GetMergedRewardDescription(texts));
    } else if (reward->GetRewardCount() < 2) {
        // A single reward, or none, fits in the title alone.
        _oldTitleGroup->SetActive(false);
        _strikeThrough->SetActive(false);
        _title->SetText(reward->GetMainRewardDescription(texts));
    } else {
        _title->SetText(reward->GetMainRewardDescription(texts));
        _oldTitle->SetText(" + " + reward->GetSubRewardDescription(texts));
        _oldTitleGroup->SetActive(true);
        _strikeThrough->SetActive(false);
    }
}

void StoreItemView::SetupPrice(const std::shared_ptr<Product>& old, const std::shared_ptr<Product>& price) {
    _currentPrice->SetText(price ? _purchaseManager->GetPriceWithId(price->id, true) : "");
    // As with rewards, an old price that is the same object as the current one is not shown.
    const bool showOld = old && old != price;
    _oldPriceGroup->SetActive(showOld);
    if (showOld) {
        _oldPrice->SetText(_purchaseManager->GetPriceWithId(old->id, true));
    }
}

// Disables the buy button when a non-consumable is already owned. Ownership is judged by the first
// item of the first reward alone, so in a bundle that item must be the one that marks it as
// bought. Other kinds of item, and those without a reward, return before the button is touched.
void StoreItemView::SetupPurchaseType(const Store::Item& item) {
    const auto reward = item.GetReward();
    if (item.purchaseType != PurchaseType::NonConsumable || !reward || reward->output.rewards.empty() ||
        !reward->output.rewards.front() || reward->output.rewards.front()->rewards.empty()) {
        return;
    }
    const auto& first = reward->output.rewards.front()->rewards.front();
    // A reward that yields no inventory item cannot be looked up, so it stays on sale.
    _buttonBuy->SetInteractable(!first.yieldItem || !_inventory->HasItem(first.yieldItem->id));
}

// The parts that grow and shrink; Fading lists those that change alpha. A part added to the card
// must go in one of the two, or it stays visible while the rest is closed.
std::vector<Node*> StoreItemView::Popping() const {
    std::vector<Node*> nodes{&_icon->GetNode(), &_buttonBuy->GetNode()};
    for (const auto& tag : _tagViews) {
        nodes.push_back(&tag->GetNode());
    }
    return nodes;
}

std::vector<Node*> StoreItemView::Fading() const {
    return {&_title->GetNode(), &_currentPrice->GetNode(), _oldTitleGroup.Get(), _oldPriceGroup.Get()};
}

void StoreItemView::PrepareAnim() {
    // Stopped before the nodes are reset, since a routine still waiting could otherwise start its
    // tweens afterwards and reopen the card.
    _anim.Stop();
    for (Node* const node : Popping()) {
        Prepare(*node, 0, 0);
    }
    for (Node* const node : Fading()) {
        Hidden(*node);
    }
}

RoutineHandle StoreItemView::PlayShowAnim(Seconds delay, Seconds duration) {
    _anim.Stop();
    return _anim = StartCoroutine(ShowAnim(delay, duration));
}

// Runs in two halves: icon and button first, then tags and texts. With the 0.25 s a section
// passes, each half lasts 0.125 s. It expects PrepareAnim to have closed the card.
Routine StoreItemView::ShowAnim(Seconds delay, Seconds duration) {
    co_await WaitForSeconds(delay);
    const Seconds step = duration / 2;
    Tween::Scale(this, _icon, 1, step).SetEase(Ease::OutBack);
    Tween::Scale(this, _buttonBuy, 1, step).SetEase(Ease::OutBack);
    co_await WaitForSeconds(step);
    for (const auto& tag : _tagViews) {
        Tween::Scale(this, tag, 1, step).SetEase(Ease::OutBack);
    }
    for (Node* const node : Fading()) {
        Tween::Fade(this, *node, 1, step);
    }
    co_await WaitForSeconds(step);
}

RoutineHandle StoreItemView::PlayHideAnim(Seconds delay, Seconds duration) {
    _anim.Stop();
    return _anim = StartCoroutine(HideAnim(delay, duration));
}

Routine StoreItemView::HideAnim(Seconds delay, Seconds duration) {
    co_await WaitForSeconds(delay);
    // Everything closes together in half the given time, so the 0.2 s a section passes gives 0.1 s
    // of motion.
    const Seconds half = duration / 2;
    for (Node* const node : Popping()) {
        Tween::Scale(this, *node, 0, half);
    }
    for (Node* const node : Fading()) {
        Tween::Fade(this, *node, 0, half);
    }
    co_await WaitForSeconds(half);
}

// Headers

void StoreSectionHeader::Setup(const Store::Section& section, const LocalizationSystem* localization) {
    GetNode().SetName(section.id);
    _title->SetText(TextOf(section.title, localization));
    _icon->SetSource(section.icon);
}

void StoreSectionHeader::PrepareAnim() {
    Hidden(*_titleGroup);
    // Flattened in width only, so that the overlay opens sideways.
    Prepare(*_headerOverlay, 0, 1);
    Hidden(_icon->GetNode());
    Prepare(_icon->GetNode(), 0, 0);
}

RoutineHandle StoreSectionHeader::PlayShowAnim(Seconds delay, Seconds duration) {
    return StartCoroutine(ShowAnim(delay, duration));
}

// Title and icon are done after half the duration, while the overlay takes all of it.
Routine StoreSectionHeader::ShowAnim(Seconds delay, Seconds duration) {
    co_await WaitForSeconds(delay);
    Tween::Fade(this, _titleGroup, 1, duration / 2);
    Tween::Fade(this, _icon, 1, duration / 2);
    Tween::Scale(this, _icon, 1, duration / 2);
    Tween::Scale(this, _headerOverlay, Vector2{1, 1}, duration);
    co_await WaitForSeconds(duration);
}

RoutineHandle StoreSectionHeader::PlayHideAnim(Seconds delay, Seconds duration) {
    return StartCoroutine(HideAnim(delay, duration));
}

Routine StoreSectionHeader::HideAnim(Seconds delay, Seconds duration) {
    co_await WaitForSeconds(delay);
    Tween::Fade(this, _titleGroup, 0, duration);
    Tween::Fade(this, _icon, 0, duration);
    Tween::Scale(this, _headerOverlay, Vector2{0, 1}, duration);
    Tween::Scale(this, _icon, 0, duration);
    co_await WaitForSeconds(duration);
}

// Sections

Seconds StoreSection::OpenDuration(std::size_t cards) {
    // 0.2 s for each card, held between 0.25 and 0.6 s: one card gives 0.25 s, two give 0.4 s, and
    // three or more give 0.6 s.
    return std::clamp(Seconds(0.2s * static_cast<double>(cards)), Seconds(0.25s), Seconds(0.6s));
}

void StoreSection::Setup(std::shared_ptr<Store::Section> section, const LocalizationSystem* localization) {
    // Kept so that Refresh can write the header again, for instance in another language.
    _section = std::move(section);
    Refresh(localization);
}

void StoreSection::Refresh(const LocalizationSystem* localization) {
    if (_section) {
        _header->Setup(*_section, localization);
    }
}

void StoreSection::AddItem(StoreItemView& card) {
    card.GetNode().SetParent(*_cards);
    _items.emplace_back(&card);
    // Done again after each card, so that the footer stays last among its siblings.
    _footer->SetAsLastSibling();
}

void StoreSection::PrepareAnim() {
    _anim.Stop();
    // Folds the height and leaves the width as it is; the show and hide routines likewise keep the
    // current x scale.
    Prepare(GetNode(), GetNode().Scale().x, 0);
    _header->PrepareAnim();
    for (const auto& card : _items) {
        if (card) {
            card->PrepareAnim();
        }
    }
}

RoutineHandle StoreSection::PlayShowAnim(Seconds delay) {
    _anim.Stop();
    return _anim = StartCoroutine(ShowAnim(delay));
}

// Counted from the end of the delay, the section unfolds at once, the header starts at 0.2 s and
// the cards from 0.5 s, each 0.1 s after the last. The third card thus starts at 0.7 s and ends at
// 0.95 s. The routine itself ends once the cards are started, not when they are done.
Routine StoreSection::ShowAnim(Seconds delay) {
    // Closes everything first, so the section can be shown again without a separate call to
    // prepare it.
    PrepareAnim();
    co_await WaitForSeconds(delay);
    Tween::Scale(this, GetNode(), Vector2{GetNode().Scale().x, 1}, OpenDuration(_items.size())).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.2s);
    _header->PlayShowAnim(0s, 0.25s);
    co_await WaitForSeconds(0.3s);
    for (std::size_t index = 0; index < _items.size(); ++index) {
        if (_items[index]) {
            _items[index]->PlayShowAnim(delayBetweenItemAnim * static_cast<double>(index), 0.25s);
        }
    }
}

RoutineHandle StoreSection::PlayHideAnim(Seconds delay) {
    _anim.Stop();
    return _anim = StartCoroutine(HideAnim(delay));
}

// Unlike the opening there is no stagger: cards, header and section close together, and the
// routine lasts until the section is folded.
Routine StoreSection::HideAnim(Seconds delay) {
    co_await WaitForSeconds(delay);
    for (const auto& card : _items) {
        if (card) {
            card->PlayHideAnim(0s, 0.2s);
        }
    }
    Tween::Scale(this, GetNode(), Vector2{GetNode().Scale().x, 0}, 0.2s);
    _header->PlayHideAnim(0s, 0.2s);
    co_await WaitForSeconds(0.2s);
}

} // namespace plinkary
