/*
 * Shows the current offer and passes the player's choice to OneTimeOfferSystem. OnShow takes a
 * copy of the offer, and buying, taking and refusing all work on that copy. A gift is settled
 * within the click, while a paid offer waits for the system's onPurchaseEnded signal. The _closing
 * flag is set before each Close that settles an offer, so that a further click or back press does
 * not refuse or take it again.
 */
#include "progression/offers/OneTimeOfferDialog.h"
#include "TranslationKeys/Dialog.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/IInventory.h"
#include "core/inventory/InventoryHelper.h"
#include "core/inventory/ItemTables.h"
#include "monetisation/store/purchases/PurchaseManager.h"
#include "progression/offers/OneTimeOfferSystem.h"

namespace plinkary {

void OneTimeOfferItemView::SetupView(const OneTimeOfferItemData& data, const GameItem& item,
                                     const std::vector<ItemSpriteOverride>& spriteOverrides,
                                     const std::vector<ItemNameOverride>& nameOverrides) {
    const auto sprite = std::ranges::find(spriteOverrides, item.id, &ItemSpriteOverride::id);
    _image->SetSource(sprite != spriteOverrides.end() ? sprite->sprite : item.image);

    // A name given for the exact id goes before one given for a tag, wherever the two stand in the
    // list. Entries without a tag are passed over in the second search.
    auto name = std::ranges::find(nameOverrides, item.id, &ItemNameOverride::id);
    if (name == nameOverrides.end()) {
        name = std::ranges::find_if(nameOverrides, [&](const ItemNameOverride& entry) {
            return !entry.tagId.empty() && item.IsMatchAnyOfTags({entry.tagId});
        });
    }
    if (name != nameOverrides.end()) {
        _name->SetText(name->name);
    } else {
        _name->SetText(item.displayNameSingular ? item.displayNameSingular->Get(_localization->GetTextLanguage())
                                                : item.id);
    }
    _quantity->SetText("x" + std::to_string(data.quantity));
}

void OneTimeOfferDialog::Awake() {
    _buy->onClick.Connect(this, &OneTimeOfferDialog::OnBuy);
    _close->onClick.Connect(this, &OneTimeOfferDialog::OnClose);
    _system->onPurchaseEnded.Connect(this, &OneTimeOfferDialog::OnPurchaseEnded);
}

void OneTimeOfferDialog::OnShow(const Param&) {
    _closing = false;
    _offer = _system->Config();
    // With no offer for the day there is nothing to refuse, so the dialog closes without touching
    // the player's offer data.
    if (!_offer) {
        Close();
        return;
    }
    const OneTimeOfferItemConfig& offer = *_offer;
    _title->SetText(_loc->GetString(offer.title));
    SetupAsOneOfferItem(offer.offerItems);
    _buy->SetText(offer.IsFree() ? _loc->GetString(TranslationKeys::Dialog::one_time_offer_free_label)
                                 : _purchaseManager->GetPriceWithId(offer.productId, true));
    // The dialog may be shown while a purchase is still waiting for the store; the button then
    // starts disabled.
    _buy->SetInteractable(!_system->IsPurchasing());

    _info->SetText("");
    _info->SetActive(!offer.infoLabel.empty());
    if (!offer.infoLabel.empty()) {
        _info->SetText(_loc->GetString(offer.infoLabel));
    }
    const bool hasDiscount = !offer.discountLabel.empty();
    _discountBadge->SetActive(hasDiscount);
    _discount->SetText(hasDiscount ? _loc->GetString(offer.discountLabel) : "");
    // The discount badge takes precedence: an offer with both labels shows the badge and hides the
    // info text.
    if (hasDiscount) {
        _info->SetActive(false);
    }
}

void OneTimeOfferDialog::SetupAsOneOfferItem(const std::vector<OneTimeOfferItemData>& items) {
    // All views are hidden first, since the loop below may skip some and an earlier offer may have
    // filled them.
    for (const auto& view : _itemViews) {
        view->SetActive(false);
    }
    const auto goods = _database->Get<VirtualGoods>();
    int shown = 0;
    // Items beyond the number of views are not pictured. A skipped item leaves its own view
    // hidden, and the later ones do not move up.
    for (std::size_t i = 0; i < items.size() && i < _itemViews.size(); ++i) {
        const auto item = goods ? goods->Get(InventoryHelper::GetRealItemId(items[i].itemId)) : nullptr;
        if (!item) {
            continue;
        }
        _itemViews[i]->SetupView(items[i], *item, spriteOverrides, nameOverrides);
        // An item that the player can hold no more of is left out of the picture, though still granted.
        const bool full = item->IsFull(_inventory->GetItemQuantity(item->id));
        _itemViews[i]->SetActive(!full);
        shown += full ? 0 : 1;
    }
    // The plus sign joins items, so it needs at least two visible ones: a bundle of two with one
    // already full shows no plus.
    _plus->SetActive(shown > 1);
}

void OneTimeOfferDialog::OnBuy() {
    if (!_offer || _closing || _system->IsPurchasing()) {
        return;
    }
    if (_offer->IsFree()) {
        // A gift that the disk refused stays on offer.
        if (_system->TakeFreeOffer(*_offer)) {
            _closing = true;
            Close();
        }
        return;
    }
    // True means that the purchase is under way, not that it succeeded. The button stays disabled
    // until OnPurchaseEnded enables it again or closes the dialog.
    if (_system->Purchase(*_offer)) {
        _buy->SetInteractable(false);
    }
}

void OneTimeOfferDialog::OnPurchaseEnded(bool granted) {
    if (!granted) {
        _buy->SetInteractable(true);
        return;
    }
    // Marked as closing before Close, so that OnClose cannot record a refusal for an offer that
    // has just been granted.
    _closing = true;
    Close();
}

void OneTimeOfferDialog::OnClose() {
    // While the store has yet to answer, the dialog stays, so that the answer finds it.
    if (!_offer || _closing || _system->IsPurchasing()) {
        if (!_offer) {
            Close();
        }
        return;
    }
    _closing = true;
    // For a gift this also claims the bundle; for a paid offer it starts the wait before the next
    // show.
    _system->RefuseOffer(*_offer);
    Close();
}

} // namespace plinkary
