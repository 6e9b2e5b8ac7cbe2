#pragma once

#include "core/localization/ITextSource.h"
#include "engine/device/SystemLanguage.h"
#include "foundation/Owner.h"
#include "foundation/text/Format.h"

#include <map>
#include <memory>
#include <span>
#include <unordered_map>

namespace plinkary {

struct LanguageTable;
struct LocalizationData;

/// Knows the player's language and answers every request for a text. `SystemLanguage::Portuguese` stands for
/// Latin-American Spanish throughout.
class LocalizationSystem final : public ITextSource, public Owner {
public:
    static constexpr std::string_view CURRENT_LANGUAGE_SYSTEM = "PV_CURRENT_LANGUAGE_SYSTEM";

    std::shared_ptr<LanguageTable> languageTable;
    /// Whoever changes it calls `SaveCurrentLanguage`.
    SystemLanguage currentLanguage = SystemLanguage::English;

    /// Rebuilds the lookups. A null table is logged and leaves them as they were.
    void Init(std::shared_ptr<LanguageTable> table);

    /// The text of a `TranslationKeys` constant or of a key such as "Common.ok"; empty when there is none.
    std::string GetString(int keyCode) const;
    std::string GetString(std::string_view key) const;
    /// The same, with "{0}", "{1}"... filled in.
    template <class Key, class First, class... Rest>
    std::string GetString(const Key& key, const First& first, const Rest&... rest) const {
        return Format(GetString(key), first, rest...);
    }
    /// The name of a picture that differs by language; empty when there is none.
    std::string GetImage(int keyCode) const;
    std::string GetImage(std::string_view key) const;

    /// The stored choice, else the device's language, else English.
    void LoadCurrentLanguage();
    void SaveCurrentLanguage();
    static bool CheckAmericaLatin();

    /// Becomes the source of the templates' keyed texts, and has those on screen looked up again.
    void RefreshLabels() const;

    static SystemLanguage GetDefaultLanguage();
    static std::span<const SystemLanguage> GetSupportLanguages();

    /// The two letters that begin the ids of that language's categories.
    static std::string GetIdentifyByLanguage(SystemLanguage language);
    static SystemLanguage GetLanguageByStringID(std::string_view id);
    bool IsIDMatchWithCurrentLanguage(std::string_view id) const;

    SystemLanguage GetTextLanguage() const override { return currentLanguage; }
    std::string GetText(std::string_view key) const override { return GetString(key); }

private:
    template <class Record>
    std::string GetData(std::string_view key) const;
    std::string_view KeyOf(int keyCode) const;
    void ApplyLatinAmericanRule();

    std::map<std::string, std::shared_ptr<const LocalizationData>, std::less<>> _dictLanguage;
    std::unordered_map<int, std::string> _keyHashed;
};

} // namespace plinkary
