#pragma once

#include "core/config/BaseRecord.h"

namespace plinkary {

enum class SystemLanguage;

namespace LocalizationDefine {
inline constexpr char DEFAULT_SPLIT_CHARACTER = '.';
inline constexpr std::string_view DEFAULT_GROUP = "common";
} // namespace LocalizationDefine

/// One value in six languages, with an id such as "menu.play". The `pt` slot carries Latin-American Spanish.
struct LocalizationData : BaseRecord {
    std::string en;
    std::string fr;
    std::string ge;
    std::string it;
    std::string sp;
    std::string pt;

    /// In the device's language, which need not be the game's current one.
    const std::string& Get() const;
    /// English stands in for an empty slot.
    const std::string& Get(SystemLanguage language) const;

    /// The slot as it is; English for a language that has none.
    const std::string& GetData(SystemLanguage language) const;
    const std::string& GetDefaultData() const { return en; }
    /// A language without a slot is ignored.
    void SetData(SystemLanguage language, std::string data);
    bool IsEmptyOrNull(SystemLanguage language) const;
    virtual std::vector<std::string> GetListData() const { return {}; }

    std::string GetGroupName() const;
    std::string GetKeyName() const;

    static void RegisterSubtypes();
    PV_RECORD(LocalizationData, (BaseRecord), en, fr, ge, it, sp, pt)
};

/// A text in six languages.
struct TextLocalizationData final : LocalizationData {
    std::vector<std::string> GetListData() const override { return {en, fr, ge, it, sp, pt}; }
    const std::string& ToString() const { return Get(); }

    PV_RECORD(TextLocalizationData, (LocalizationData))
};

/// A picture for each language; the slots hold image names.
struct ImageLocalizationData final : LocalizationData {
    PV_RECORD(ImageLocalizationData, (LocalizationData))
};

} // namespace plinkary
