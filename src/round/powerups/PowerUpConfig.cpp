/*
 * Turns the key and value lists of the power-up tables into dictionaries and looks up single
 * settings and payments, so that callers need not search the lists themselves.
 */
#include "round/powerups/PowerUpConfig.h"

#include "foundation/text/Numbers.h"

namespace plinkary {
namespace {

/// Of a repeated key, the first value holds.
MetaDataDict ToDict(const std::vector<MetaData>& entries) {
    MetaDataDict dict;
    for (const auto& [key, value] : entries) {
        dict.emplace(key, value);
    }
    return dict;
}

} // namespace

MetaDataDict PowerUpItem::GetMetaDataDict() const {
    return ToDict(metaData);
}

int PowerUpItem::GetMetaData(const std::string& key, int defaultValue) const {
    return DictionaryExtension::TryGet(GetMetaDataDict(), key, defaultValue);
}

// Gives a copy of the payment whatever the player owns; whether it can be made is for
// PowerupManager::FindPaymentAvailable to tell.
std::optional<GameCost> PowerUpItem::FindPaymentType(std::string_view itemId) const {
    const auto payment = std::ranges::find(paymentTypes, itemId, &GameCost::id);
    return payment == paymentTypes.end() ? std::nullopt : std::optional(*payment);
}

MetaDataDict PowerupActionData::GetDataDict() const {
    return ToDict(powerupActionData);
}

} // namespace plinkary
