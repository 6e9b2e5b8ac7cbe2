/*
 * Registers the purchase services, then hands them the catalogue as a map by product key.
 */
#include "monetisation/store/purchases/InitializeIAPJob.h"

#include "core/config/PVGameDatabase.h"
#include "foundation/Log.h"
#include "monetisation/store/purchases/PurchaseManager.h"

namespace plinkary {

void InitializeIAPJob::Execute() {
    FindSystem();
    PurchaseManager& manager = Regis<PurchaseManager>();
    Regis<ProductManager>();
    // Runs after both registrations, because the purchase manager has the product manager
    // injected.
    InjectSubSystems();
    OrderedMap<std::string, std::shared_ptr<Product>> products;
    for (const auto& product : _database->Get<PurchaseConfig>()->products) {
        // `try_emplace` leaves an existing key alone, so a repeated id keeps its first product.
        if (product && !products.try_emplace(product->id, product).second) {
            Log::Error("The product {} is listed twice; the first one stands", product->id);
        }
    }
    manager.InitializeProduct(std::move(products));
}

} // namespace plinkary
