/*
 * Turns the JSON texts of a banner's action and look into typed records and back, and looks up
 * placements. OnLoaded parses each config once the table is loaded. The action's record type
 * follows from the banner's type, while the look is chosen by the tag in its text, so the
 * registered tags must match the stored data.
 */
#include "monetisation/banners/records/BannerDatabase.h"

#include "foundation/json/Serializer.h"
#include "monetisation/banners/records/BannerActions.h"

namespace plinkary {
namespace {

// The root needs its tag because ParseFromJson reads the look through an abstract base and could
// not tell which subtype to create.
constexpr JsonOptions authoringJson{.tagRoot = true, .enumsAsNames = true, .indented = true};

std::shared_ptr<BannerDetailData> ParseAction(BannerType type, std::string_view text) {
    switch (type) {
    case BannerType::EnhanceAds:
        return Deserialize<std::shared_ptr<BannerEnhanceAdData>>(text);
    case BannerType::NativeAds:
        return Deserialize<std::shared_ptr<BannerNativeAdData>>(text);
    case BannerType::CrossPromotion:
        return Deserialize<std::shared_ptr<BannerCrossPromotionData>>(text);
    case BannerType::DisableIAP:
        return Deserialize<std::shared_ptr<BannerPurchaseStoreItemData>>(text);
    case BannerType::StoreRedirect:
        return Deserialize<std::shared_ptr<BannerStoreRedirectData>>(text);
    }
    // Reached only by a value outside the enum. The base is abstract, so the text's own tag has to
    // name a subtype.
    return Deserialize<std::shared_ptr<BannerDetailData>>(text);
}

} // namespace

// These names are part of the data format: renaming one makes texts written with the old tag
// unreadable.
void BannerDetailData::RegisterSubtypes() {
    RegisterSubtype<BannerEnhanceAdData>("Game.BannerEnhanceAdData");
    RegisterSubtype<BannerNativeAdData>("Game.BannerNativeAdData");
    RegisterSubtype<BannerAdmobNativeAdData>("Game.BannerAdmobNativeAdData");
    RegisterSubtype<BannerCrossPromotionData>("Game.BannerCrossPromotionData");
    RegisterSubtype<BannerPurchaseStoreItemData>("Game.BannerPurchaseStoreItemData");
    RegisterSubtype<BannerStoreRedirectData>("Game.BannerStoreRedirectData");
}

void BannerVisualData::BaseVisualData::RegisterSubtypes() {
    RegisterSubtype<TypeA>("Game.BannerVisualData.TypeA");
    RegisterSubtype<TypeB>("Game.BannerVisualData.TypeB");
    RegisterSubtype<TypeNull>("Game.BannerVisualData.TypeNull");
    RegisterSubtype<NativeAds>("Game.BannerVisualData.NativeAds");
}

void BannerConfig::ParseFromJson() {
    if (!jsonDetail.empty()) {
        // The type must already be set, since it selects the record to read.
        action = ParseAction(type, jsonDetail);
    }
    if (!jsonVisualization.empty()) {
        visualization = Deserialize<std::shared_ptr<BannerVisualData::BaseVisualData>>(jsonVisualization);
    }
}

// Overwrites both texts, so edits made to them since the last parse are lost unless ParseFromJson
// runs first.
void BannerConfig::ParseToJson() {
    jsonDetail = Serialize(action, authoringJson);
    jsonVisualization = Serialize(visualization, authoringJson);
}

// Returns a pointer into the vector, valid only until the list changes, or null for an unknown
// name. Of two placements with the same name, the first is found.
const BannerPlacement* BannerDatabase::GetPlacement(std::string_view placementId) const {
    const auto found = std::ranges::find(placements, placementId, &BannerPlacement::placementName);
    return found == placements.end() ? nullptr : &*found;
}

void BannerDatabase::OnLoaded() {
    for (const auto& config : configs) {
        // The list may hold null entries, which BannerSystem::Initialize skips too.
        if (config) {
            config->ParseFromJson();
        }
    }
}

} // namespace plinkary
