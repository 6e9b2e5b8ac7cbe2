/*
 * Finds records by id and appends new text records to the table in memory.
 */
#include "core/localization/LanguageTable.h"

namespace plinkary {

std::shared_ptr<LocalizationData> LanguageTable::GetLocalizationDataByKey(std::string_view key) const {
    return FindById(localizationDatas, key);
}

std::shared_ptr<TextLocalizationData> LanguageTable::GetTextByKey(std::string_view key) const {
    return std::dynamic_pointer_cast<TextLocalizationData>(GetLocalizationDataByKey(key));
}

std::shared_ptr<TextLocalizationData> LanguageTable::AddNewKeyRuntime(SystemLanguage language, std::string key,
                                                                      std::string data) {
    auto text = std::make_shared<TextLocalizationData>();
    text->SetData(language, std::move(data));
    // Copies the key before the next line moves it away, so that name and id end up equal.
    text->name = key;
    text->id = std::move(key);
    localizationDatas.push_back(text);
    return text;
}

} // namespace plinkary
