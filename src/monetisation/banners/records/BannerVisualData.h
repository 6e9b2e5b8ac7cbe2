#pragma once

#include "foundation/json/Record.h"

#include <string>
#include <vector>

/// How a banner looks. Addresses may hold the placeholders of `UrlFormatter`.
namespace plinkary::BannerVisualData {

struct BaseVisualData {
    PV_RECORD(BaseVisualData, ())
    PV_RECORD_TRAITS(AlwaysTagged)
    static void RegisterSubtypes();

    virtual ~BaseVisualData() = default;

    /// The pictures to fetch ahead of time.
    virtual std::vector<std::string> Urls() const = 0;
};

/// One picture.
struct TypeA final : BaseVisualData {
    PV_RECORD(TypeA, (BaseVisualData), assetUrl)

    std::string assetUrl;

    std::vector<std::string> Urls() const override { return {assetUrl}; }
};

/// A picture that fits the slot, in front of one that covers it.
struct TypeB final : BaseVisualData {
    PV_RECORD(TypeB, (BaseVisualData), backgroundUrl, foregroundUrl)

    std::string backgroundUrl;
    std::string foregroundUrl;

    std::vector<std::string> Urls() const override { return {backgroundUrl, foregroundUrl}; }
};

/// Only keeps room for a banner that the ad network draws.
struct TypeNull final : BaseVisualData {
    PV_RECORD(TypeNull, (BaseVisualData))

    std::vector<std::string> Urls() const override { return {}; }
};

struct NativeAds final : BaseVisualData {
    PV_RECORD(NativeAds, (BaseVisualData))

    std::vector<std::string> Urls() const override { return {}; }
};

} // namespace plinkary::BannerVisualData
