/*
 * Maps a language to one of six string slots through a pointer to member, so that reading, writing
 * and the emptiness test share one switch. A language without a slot reads as English, is ignored
 * on writing and counts as empty. The group and key names come from splitting the id at the dot.
 */
#include "core/localization/LocalizationData.h"

#include "engine/device/Device.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Strings.h"

namespace plinkary {
namespace {

/// Null for a language without a slot.
std::string LocalizationData::* SlotFor(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::English:
        return &LocalizationData::en;
    case SystemLanguage::French:
        return &LocalizationData::fr;
    case SystemLanguage::German:
        return &LocalizationData::ge;
    case SystemLanguage::Italian:
        return &LocalizationData::it;
    case SystemLanguage::Spanish:
        return &LocalizationData::sp;
    case SystemLanguage::Portuguese:
        return &LocalizationData::pt;
    default:
        return nullptr;
    }
}

} // namespace

const std::string& LocalizationData::Get() const {
    return Get(Device::Get().systemLanguage);
}

const std::string& LocalizationData::Get(SystemLanguage language) const {
    // Covers both a missing slot and an empty one; GetData alone would return the empty string for
    // the latter.
    return IsEmptyOrNull(language) ? en : GetData(language);
}

// The reference points into this record, so it must not outlive the record, and a later SetData on
// that slot changes what it shows.
const std::string& LocalizationData::GetData(SystemLanguage language) const {
    const auto slot = SlotFor(language);
    return slot ? this->*slot : en;
}

void LocalizationData::SetData(SystemLanguage language, std::string data) {
    if (const auto slot = SlotFor(language)) {
        this->*slot = std::move(data);
    }
}

bool LocalizationData::IsEmptyOrNull(SystemLanguage language) const {
    const auto slot = SlotFor(language);
    return !slot || (this->*slot).empty();
}

std::string LocalizationData::GetGroupName() const {
    const auto parts = Split(id, LocalizationDefine::DEFAULT_SPLIT_CHARACTER);
    // "menu.play" gives "menu"; an id without a dot, such as "play", gives "common".
    return parts.size() < 2 ? std::string(LocalizationDefine::DEFAULT_GROUP) : parts[0];
}

std::string LocalizationData::GetKeyName() const {
    const auto parts = Split(id, LocalizationDefine::DEFAULT_SPLIT_CHARACTER);
    return parts.size() < 2 ? id : parts[1];
}

void LocalizationData::RegisterSubtypes() {
    RegisterSubtype<TextLocalizationData>("Kelvane2.Localization.TextLocalizationData");
    RegisterSubtype<ImageLocalizationData>("Kelvane2.Localization.ImageLocalizationData");
}

} // namespace plinkary
