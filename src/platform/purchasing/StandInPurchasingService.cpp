/*
 * Plays the store against an account that is read afresh for each operation and saved whole after
 * each change. Initialize takes the product list, and Connect fills in prices and ownership. A
 * purchase goes through the sheet, Pay and a delayed delivery, and stays in the unconfirmed list
 * until ConfirmPendingPurchase removes it. Each connection delivers what is left in that list, and
 * checks it once more just before emitting. A restore goes by the owned products instead and skips
 * that check.
 */
#include "platform/purchasing/StandInPurchasingService.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/routines/Routine.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"

#include <fmt/format.h>

#include <algorithm>

namespace plinkary {
namespace {

constexpr char currency[] = "USD";

// Uses up one planned failure, if there is one: a count of 2 fails two calls and lets the third
// through.
bool TakeOne(int& count) {
    return count > 0 && count-- > 0;
}

// The callback is taken by value, as the routine outlives the call that started it and a reference
// would dangle after the wait.
Routine DeliverAfter(Seconds time, Callback<> delivery) {
    co_await WaitForSecondsRealtime(time);
    delivery();
}

} // namespace

StandInPurchasingService::StandInPurchasingService(std::filesystem::path accountFile)
    : _accountFile(std::move(accountFile)) {}

StandInStoreAccount StandInPurchasingService::Account() const {
    // What the disk has not taken yet is the newest.
    auto text = FailedWrites::Get().Kept(_accountFile);
    if (!text) {
        text = Files::TryRead(_accountFile);
    }
    // With no text at all the account is a fresh one: nothing owned and a transaction count of 0.
    if (!text) {
        return {};
    }
    try {
        return Deserialize<StandInStoreAccount>(*text);
    } catch (const JsonError& error) {
        // A store that forgot its player would be worse; but this one is ours, and only a hand edit damages it.
        Log::Error("{} The account cannot be read: {}", logPrefix, error.what());
        return {};
    }
}

void StandInPurchasingService::Save(const StandInStoreAccount& account) {
    FailedWrites::Get().Replace(_accountFile, Serialize(account));
}

void StandInPurchasingService::AnswerLater(Callback<> answer) {
    Engine::Get().Post(std::move(answer));
}

void StandInPurchasingService::Initialize(std::vector<StoreProductDefinition> products) {
    _definitions = std::move(products);
    // A second call before Connect runs only replaces the list: one connection is queued, and it
    // uses the newest products.
    if (!std::exchange(_connecting, true)) {
        AnswerLater({this, &StandInPurchasingService::Connect});
    }
}

void StandInPurchasingService::Connect() {
    // Cleared first, so that a listener to either outcome can call Initialize again and get a new
    // connection.
    _connecting = false;
    // The network is checked first, so being offline uses up no planned failure.
    if (!Device::Get().IsOnline() || TakeOne(failingConnections)) {
        onInitializeFailed.Emit(Device::Get().IsOnline() ? connectionFailure
                                                         : StoreInitializationFailure::PurchasingUnavailable);
        // The products and the initialized flag of an earlier connection stay as they were.
        return;
    }
    const StandInStoreAccount account = Account();
    _products.clear();
    for (const StoreProductDefinition& definition : _definitions) {
        StoreProduct& product = _products.emplace_back(StoreProduct{.definition = definition});
        if (const auto listing = storefront.find(definition.id); listing != storefront.end()) {
            product.availableToPurchase = true;
            // A price of 1.5 reads "$1.50", and a listing without a title shows the product id.
            product.metadata = {.localizedPriceString = fmt::format("${:.2f}", listing->second.price),
                                .localizedTitle = listing->second.title.empty() ? definition.id : listing->second.title,
                                .isoCurrencyCode = currency,
                                .localizedPrice = listing->second.price};
        }
        // Ownership comes from the account alone, so an owned product has its receipt even without
        // a listing.
        product.hasReceipt = std::ranges::find(account.owned, definition.id) != account.owned.end();
    }
    _initialized = true;
    Log::Info("{} Connected with {} products", logPrefix, _products.size());
    onInitialized.Emit();
    // The account was read before the listeners to onInitialized ran. What they confirmed is still
    // in this copy, and the check at delivery drops it.
    for (const StandInStoreAccount::Unconfirmed& purchase : account.unconfirmed) {
        Log::Info("{} Delivering the unconfirmed purchase {} again", logPrefix, purchase.transactionId);
        const StoreProduct delivery = Delivery(purchase);
        AnswerLater({this, [this, delivery] { DeliverUnlessConfirmed(delivery); }});
    }
}

// A reconnection within the half second after a payment queues the same purchase twice. Once the
// first delivery is confirmed, the second finds no record and is dropped.
void StandInPurchasingService::DeliverUnlessConfirmed(const StoreProduct& delivery) {
    // Another delivery of the same purchase may have been confirmed meanwhile.
    const StandInStoreAccount account = Account();
    if (std::ranges::any_of(account.unconfirmed,
                            [&](const auto& purchase) { return purchase.transactionId == delivery.transactionId; })) {
        onPurchase.Emit(delivery);
    }
}

// The pointer leads into _products and is good only until the next Connect rebuilds the list.
StoreProduct* StandInPurchasingService::Find(std::string_view productId) {
    const auto found = std::ranges::find(_products, productId, [](const StoreProduct& p) { return p.definition.id; });
    return found == _products.end() ? nullptr : &*found;
}

StoreProduct StandInPurchasingService::Delivery(const StandInStoreAccount::Unconfirmed& purchase) {
    StoreProduct delivery;
    if (const StoreProduct* const product = Find(purchase.productId)) {
        delivery = *product;
    } else {
        // A purchase can outlast its product's place in the list, and is then delivered with its
        // id alone.
        delivery.definition.id = purchase.productId;
    }
    // Set on the copy only: a consumable has a receipt in its delivery, while Products() shows
    // none.
    delivery.hasReceipt = true;
    delivery.transactionId = purchase.transactionId;
    return delivery;
}

void StandInPurchasingService::InitiatePurchase(const std::string& productId) {
    const StoreProduct* const product = Find(productId);
    // The order of the checks picks the reason: an unknown product while offline fails as
    // PurchasingUnavailable.
    if (!_initialized || !Device::Get().IsOnline()) {
        Fail(productId, StorePurchaseFailure::PurchasingUnavailable);
    } else if (!product || !product->availableToPurchase) {
        Fail(productId, StorePurchaseFailure::ProductUnavailable);
    } else if (_sheet) {
        Fail(productId, StorePurchaseFailure::ExistingPurchasePending);
    } else {
        // The id is kept, not the pointer, as a connection made while the sheet is open rebuilds
        // the list.
        _sheetProduct = productId;
        _sheet = &SystemSheet::Open<PurchaseSheet>();
        _sheet->Show(product->metadata.localizedTitle, product->metadata.localizedPriceString);
        _sheet->onAnswer.Connect(this, &StandInPurchasingService::OnSheetAnswer);
    }
}

void StandInPurchasingService::OnSheetAnswer(PurchaseSheet::Answer answer) {
    const std::string productId = std::exchange(_sheetProduct, {});
    switch (answer) {
    case PurchaseSheet::Answer::Pay:
        // A planned failure is used up only when the player pays, and leaves the account
        // untouched.
        if (TakeOne(failingPayments)) {
            Fail(productId, paymentFailure);
        } else if (const StoreProduct* const product = Find(productId)) {
            Pay(*product);
        }
        break;
    case PurchaseSheet::Answer::Decline:
        Fail(productId, StorePurchaseFailure::PaymentDeclined);
        break;
    case PurchaseSheet::Answer::Cancel:
        Fail(productId, StorePurchaseFailure::UserCancelled);
        break;
    }
}

void StandInPurchasingService::Pay(const StoreProduct& product) {
    StandInStoreAccount account = Account();
    // The count is saved with the account, so ids run on across launches: after 41 transactions
    // comes STANDIN.000042.
    const StandInStoreAccount::Unconfirmed purchase{fmt::format("STANDIN.{:06}", ++account.transactions),
                                                    product.definition.id};
    account.unconfirmed.push_back(purchase);
    const bool durable = product.definition.type == StoreProductType::NonConsumable;
    // The two lists grow together, once per product, so buying again keeps the first receipt for
    // restores. Consumables and subscriptions enter only the unconfirmed list.
    if (durable && std::ranges::find(account.owned, purchase.productId) == account.owned.end()) {
        account.owned.push_back(purchase.productId);
        account.receipts.push_back(purchase);
    }
    // Paid is paid: the record reaches the disk before the game hears of it.
    Save(account);
    // Products() shows the new ownership without another connection.
    if (StoreProduct* const owned = Find(purchase.productId); owned && durable) {
        owned->hasReceipt = true;
    }
    Log::Info("{} Paid {} for {}", logPrefix, purchase.transactionId, purchase.productId);
    const StoreProduct delivery = Delivery(purchase);
    // If the game ends during the wait, the saved record is delivered after the next connection.
    StartRoutine(this, DeliverAfter(deliveryTime, {this, [this, delivery] { DeliverUnlessConfirmed(delivery); }}));
}

void StandInPurchasingService::ConfirmPendingPurchase(const std::string& transactionId) {
    StandInStoreAccount account = Account();
    // An unknown or already confirmed id removes nothing and so writes nothing. The owned products
    // and their receipts stay for restores.
    if (std::erase_if(account.unconfirmed,
                      [&](const auto& purchase) { return purchase.transactionId == transactionId; })) {
        Save(account);
        Log::Info("{} Confirmed {}", logPrefix, transactionId);
    }
}

void StandInPurchasingService::RestoreTransactions() {
    AnswerLater({this, &StandInPurchasingService::Restore});
}

void StandInPurchasingService::Restore() {
    if (!_initialized || !Device::Get().IsOnline()) {
        onTransactionsRestored.Emit(false);
        return;
    }
    // A copy, so a listener that confirms a purchase does not disturb the loop.
    const StandInStoreAccount account = Account();
    for (const std::string& productId : account.owned) {
        const auto receipt =
            std::ranges::find(account.receipts, productId, &StandInStoreAccount::Unconfirmed::productId);
        // An account from before receipts were kept: one made-up transaction per product, the same at every restore.
        const StandInStoreAccount::Unconfirmed purchase =
            receipt != account.receipts.end()
                ? *receipt
                : StandInStoreAccount::Unconfirmed{"STANDIN.OWNED." + productId, productId};
        Log::Info("{} Restoring {} ({})", logPrefix, purchase.productId, purchase.transactionId);
        // Emitted directly, as this method already runs deferred, and so that every purchase comes
        // before the closing signal.
        onPurchase.Emit(Delivery(purchase));
    }
    onTransactionsRestored.Emit(true);
}

void StandInPurchasingService::Fail(const std::string& productId, StorePurchaseFailure reason) {
    StoreProduct failed;
    if (const StoreProduct* const product = Find(productId)) {
        failed = *product;
    } else {
        failed.definition.id = productId;
    }
    // The product is captured by value, so the report does not depend on the list staying as it
    // is.
    AnswerLater({this, [this, failed, reason] { onPurchaseFailed.Emit(failed, reason); }});
}

} // namespace plinkary
