/*
 * Looks up texts and picture names by key for the current language, and decides which language
 * that is. Init fills the lookups from a table, LoadCurrentLanguage picks the language, and
 * RefreshLabels hands the lookup to the templates. Integer keys are first turned back into text
 * keys, so both kinds end in GetData.
 */
#include "content/localization/LocalizationSystem.h"

#include "core/localization/LanguageTable.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Translations.h"
#include "foundation/Log.h"
#include "foundation/text/StringHash.h"
#include "foundation/text/Strings.h"

#include <algorithm>

namespace plinkary {
namespace {

constexpr std::array supportLanguages{SystemLanguage::English, SystemLanguage::French, SystemLanguage::Spanish,
                                      SystemLanguage::Portuguese};
// Paired by position with supportLanguages, so the two must keep the same order. "SP" goes with
// Spanish and "ES" with Portuguese.
constexpr std::array<std::string_view, supportLanguages.size()> identifyLanguages{"ID", "FR", "SP", "ES"};

// Kept in capitals, because CheckAmericaLatin raises the device's code before comparing.
constexpr auto latinAmericanCountries =
    std::to_array<std::string_view>({"BR", "MX", "CO", "AR", "PE", "VE", "CL", "GT", "EC", "BO", "CU",
                                     "HT", "DO", "HN", "PY", "SV", "NI", "CR", "PA", "UY", "PR"});

// Tells a missing preference from a stored one, so it must not equal the number of a language.
constexpr int neverStored = -1;

bool IsSupported(SystemLanguage language) {
    return std::ranges::find(supportLanguages, language) != supportLanguages.end();
}

} // namespace

void LocalizationSystem::Init(std::shared_ptr<LanguageTable> table) {
    languageTable = std::move(table);
    if (!languageTable) {
        Log::Error("LocalizationSystem: Init Failed (languageTable = null)");
        return;
    }
    _dictLanguage.clear();
    _keyHashed.clear();
    for (const auto& record : languageTable->localizationDatas) {
        if (record && !record->id.empty()) {
            // When two records share an id, the later one wins.
            _dictLanguage[record->id] = record;
            // Lets KeyOf turn an integer key back into its id.
            _keyHashed[StringHash(record->id)] = record->id;
        }
    }
}

// The cast gives null for a record of another kind, so asking for the text of an image record
// gives an empty string, just as an unknown key does.
template <class Record>
std::string LocalizationSystem::GetData(std::string_view key) const {
    const auto found = _dictLanguage.find(key);
    const auto* record = found == _dictLanguage.end() ? nullptr : dynamic_cast<const Record*>(found->second.get());
    return record ? record->Get(currentLanguage) : std::string();
}

// An unknown code gives an empty key, which then finds nothing because Init skips empty ids. The
// view points into _keyHashed, so it must not be kept across an Init.
std::string_view LocalizationSystem::KeyOf(int keyCode) const {
    const auto found = _keyHashed.find(keyCode);
    return found == _keyHashed.end() ? std::string_view() : found->second;
}

std::string LocalizationSystem::GetString(int keyCode) const {
    return GetString(KeyOf(keyCode));
}

std::string LocalizationSystem::GetString(std::string_view key) const {
    return GetData<TextLocalizationData>(key);
}

std::string LocalizationSystem::GetImage(int keyCode) const {
    return GetImage(KeyOf(keyCode));
}

std::string LocalizationSystem::GetImage(std::string_view key) const {
    return GetData<ImageLocalizationData>(key);
}

void LocalizationSystem::LoadCurrentLanguage() {
    const int stored = Preferences::Get().GetInt(CURRENT_LANGUAGE_SYSTEM, neverStored);
    if (stored == neverStored) {
        const SystemLanguage device = Device::Get().systemLanguage;
        currentLanguage = IsSupported(device) ? device : GetDefaultLanguage();
        // Storing also applies the Latin-American rule, so both branches end with it applied.
        SaveCurrentLanguage();
    } else {
        currentLanguage = static_cast<SystemLanguage>(stored);
        ApplyLatinAmericanRule();
    }
}

// Writes before the rule changes the value. On a first start with a Spanish device in "MX",
// Spanish is stored and currentLanguage then becomes Portuguese. The next start reads Spanish and
// applies the rule afresh.
void LocalizationSystem::SaveCurrentLanguage() {
    Preferences::Get().SetInt(CURRENT_LANGUAGE_SYSTEM, static_cast<int>(currentLanguage));
    Preferences::Get().Save();
    ApplyLatinAmericanRule();
}

// Never stored, so that a player who moves follows the new country.
void LocalizationSystem::ApplyLatinAmericanRule() {
    if (currentLanguage == SystemLanguage::Spanish && CheckAmericaLatin()) {
        currentLanguage = SystemLanguage::Portuguese;
    }
}

bool LocalizationSystem::CheckAmericaLatin() {
    const std::string& country = Device::Get().countryCode;
    Log::Info("CheckAmericaLatin: GetCurrentCountryCode {}", country);
    return std::ranges::find(latinAmericanCountries, ToUpper(country)) != latinAmericanCountries.end();
}

void LocalizationSystem::RefreshLabels() const {
    // Each lookup goes through GetString, so it follows the table and language in use at that
    // moment.
    Translations::Get().SetTranslator(this, [this](const std::string& key) { return GetString(key); });
}

SystemLanguage LocalizationSystem::GetDefaultLanguage() {
    return supportLanguages.front();
}

std::span<const SystemLanguage> LocalizationSystem::GetSupportLanguages() {
    return supportLanguages;
}

std::string LocalizationSystem::GetIdentifyByLanguage(SystemLanguage language) {
    const auto found = std::ranges::find(supportLanguages, language);
    // A language outside the list falls back to index 0, which gives "ID".
    return std::string(identifyLanguages[found == supportLanguages.end() ? 0 : found - supportLanguages.begin()]);
}

// An id such as "FR_3" gives French, and one with no known beginning gives English. No code begins
// another, so the order of the tests does not matter.
SystemLanguage LocalizationSystem::GetLanguageByStringID(std::string_view id) {
    for (const SystemLanguage language : supportLanguages) {
        if (id.starts_with(GetIdentifyByLanguage(language))) {
            return language;
        }
    }
    return GetDefaultLanguage();
}

// Compares with the language after the rule, so where Spanish has become Portuguese, ids beginning
// with "ES" match and those with "SP" do not.
bool LocalizationSystem::IsIDMatchWithCurrentLanguage(std::string_view id) const {
    return id.starts_with(GetIdentifyByLanguage(currentLanguage));
}

} // namespace plinkary
