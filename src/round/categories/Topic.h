#pragma once

#include "core/localization/LocalizationData.h"

#include <memory>

namespace plinkary {

/// A group of categories that players unlock and follow.
struct Topic {
    PV_RECORD(Topic, (), id, name, description, icon, price, disable)

    static constexpr std::string_view IconPath = "Assets/Game/Scenes/General/Sprites/TopicIcons";

    /// In the language the player chose; empty when unset.
    std::string Name() const;
    std::string Description() const;

    std::string id;
    std::shared_ptr<TextLocalizationData> name;
    std::shared_ptr<TextLocalizationData> description;
    /// A picture id or an emoji.
    std::string icon;
    /// In coins; 0 is free.
    int price = 0;
    bool disable = false;
};

using TopicPtr = std::shared_ptr<Topic>;

} // namespace plinkary
