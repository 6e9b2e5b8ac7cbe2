#pragma once

#include "core/config/BaseDataTable.h"
#include "core/localization/LocalizationData.h"

namespace plinkary {

/// Every text of the game. The build assembles it from assets/text/.
struct LanguageTable final : BaseDataTable {
    std::vector<std::shared_ptr<LocalizationData>> localizationDatas;

    /// A linear search, for building the database and for tools. Null when there is no such record.
    std::shared_ptr<LocalizationData> GetLocalizationDataByKey(std::string_view key) const;
    /// The same, and null too when the record is not a text.
    std::shared_ptr<TextLocalizationData> GetTextByKey(std::string_view key) const;
    std::shared_ptr<TextLocalizationData> AddNewKeyRuntime(SystemLanguage language, std::string key, std::string data);

    PV_RECORD(LanguageTable, (BaseDataTable), localizationDatas)
};

} // namespace plinkary
