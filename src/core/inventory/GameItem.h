#pragma once

#include "core/config/BaseRecord.h"
#include "core/localization/LocalizationData.h"

namespace plinkary {

/// The ids of the items that code refers to.
namespace ItemId {
inline constexpr char Coins[] = "currency";
inline constexpr char Star[] = "star";
inline constexpr char ExtraTime[] = "extra_time";
inline constexpr char ExtraAnswer[] = "extra_answer";
inline constexpr char Revive[] = "revive";
inline constexpr char RemoveAds[] = "remove_ads";
inline constexpr char RemoveAdsDurable[] = "remove_advertise_durable";
/// Placeholders, which `InventoryHelper` turns into real ids.
inline constexpr char MostUsed[] = "convertible_most_used_item";
inline constexpr char SecondMostUsed[] = "convertible_second_most_used_item";
} // namespace ItemId

/// The tag codes that code refers to.
namespace ItemTagCode {
inline constexpr char Currency[] = "currency";
inline constexpr char Useable[] = "useable";
inline constexpr char Frame[] = "frame";
inline constexpr char Avatar[] = "avatar";
inline constexpr char Badge[] = "badge";
} // namespace ItemTagCode

/// Marks items as being of one kind.
struct ItemTag final : BaseRecord {
    PV_RECORD(ItemTag, (BaseRecord))

    const std::string& GetTagCode() const { return name; }
};

/// A kind of thing that the player can hold.
struct GameItem final : BaseRecord {
    PV_RECORD(GameItem, (BaseRecord), image, smallImage, altImage, displayNameSingular, displayNamePlural, description,
              tags, isLimited, limitQuantity, disabled)

    const std::string& SmallImage() const { return smallImage.empty() ? image : smallImage; }
    const std::string& AltImage() const { return altImage.empty() ? image : altImage; }

    bool HasTag(std::string_view tagCode) const;
    bool IsMatchAnyOfTags(const std::vector<std::string>& tagCodes) const;
    /// Never true of an item without tags, or with fewer tags than there are codes.
    bool IsMatchAllOfTags(const std::vector<std::string>& tagCodes) const;

    /// How many of `wanted` may be added to `held`.
    int QuantityThatFits(int wanted, int held) const;
    bool IsFull(int held) const { return isLimited && held >= limitQuantity; }

    /// Picture ids.
    std::string image;
    std::string smallImage;
    std::string altImage;
    /// An item that is named without a count has the same entry in both.
    std::shared_ptr<TextLocalizationData> displayNameSingular;
    std::shared_ptr<TextLocalizationData> displayNamePlural;
    std::shared_ptr<TextLocalizationData> description;
    std::vector<std::shared_ptr<ItemTag>> tags;
    bool isLimited = false;
    int limitQuantity = 0;
    bool disabled = false;
};

/// A number of one item.
struct InventoryItem {
    PV_RECORD(InventoryItem, (), itemInfo, quantity)

    std::shared_ptr<GameItem> itemInfo;
    int quantity = 0;
};

} // namespace plinkary
