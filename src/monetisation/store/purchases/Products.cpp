/*
 * Picks a product's store id for the running platform and looks products up by catalogue key or by
 * that store id. The two kinds of id are not interchangeable: the map is keyed by the first, and
 * the second needs a scan.
 */
#include "monetisation/store/purchases/Products.h"

#include "engine/device/Device.h"

#include <cmath>

namespace plinkary {

std::string PlatformProductID::GetId() const {
    switch (Device::Get().platform) {
    case Platform::IPhone:
        return AppleProductId;
    case Platform::Android:
        return GoogleProductId;
    }
    // Platforms without a case above use the default id.
    return DefaultProductId;
}

bool Product::ShouldTakeProductMetaPrice() const {
    // Compares with a tolerance because 0.01 is not exact in a float: 0.01 gives a difference of
    // about 0 and is refused, 0.99 gives 0.98 and is accepted.
    return productMeta && std::abs(productMeta->localizedPrice - 0.01f) >= 0.001f;
}

std::shared_ptr<Product> PurchaseConfig::GetProduct(std::string_view id) const {
    return FindById(products, id);
}

std::shared_ptr<Product> ProductCollection::GetProductWithKey(std::string_view key) const {
    const auto found = _products.find(std::string(key));
    return found == _products.end() ? nullptr : found->second;
}

// The store id is worked out anew for each entry. If two keys share one store id, the earlier
// entry answers.
std::shared_ptr<Product> ProductCollection::GetProductWithId(std::string_view productId) const {
    for (const auto& [key, product] : _products) {
        if (product && product->GetProductId() == productId) {
            return product;
        }
    }
    return nullptr;
}

std::string ProductCollection::GetProductKeyWithId(std::string_view productId) const {
    for (const auto& [key, product] : _products) {
        if (product && product->GetProductId() == productId) {
            return key;
        }
    }
    // An empty key means that no product matched.
    return {};
}

std::vector<std::shared_ptr<Product>> ProductCollection::GetProducts() const {
    std::vector<std::shared_ptr<Product>> products;
    for (const auto& [key, product] : _products) {
        products.push_back(product);
    }
    return products;
}

} // namespace plinkary
