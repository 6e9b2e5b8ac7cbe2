/*
 * Fetches the category bundle for the testers' tools, gives categories display names and merges
 * local JSON files over the loaded database. Both download jobs go through DownloadCategories and
 * differ only in the address they hand it. Naming and merging work on the shared CategoryDB and
 * LanguageTable in place, so these must be loaded before the jobs that use them run.
 */
#include "tools/qa/content/QaCategoryContent.h"

#include "content/UrlFormatter.h"
#include "content/bundles/AssetManager.h"
#include "content/startup/DatabaseJobs.h"
#include "core/config/PVGameDatabase.h"
#include "core/config/tables/AssetConfig.h"
#include "core/localization/LanguageTable.h"
#include "engine/device/Device.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"
#include "foundation/Log.h"
#include "foundation/Settings.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"

namespace plinkary {
namespace {

constexpr std::string_view categoryBundle = "categorydb";

// Counts the bytes of the first UTF-8 character from its lead byte: 0xC3 shifted right by 5 is 6,
// so 2 bytes, and 0xE2 shifted by 4 is 0xE, so 3. The word must not be empty. The result is capped
// at the word's size, so a cut-off character can't run past the end.
std::size_t FirstCharacterLength(std::string_view word) {
    const auto lead = static_cast<unsigned char>(word.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
    return std::min(length, word.size());
}

// The address is taken by value because a coroutine keeps its own copy across the suspension,
// where a reference to the caller's temporary could dangle. Without an asset table it ends with
// nothing downloaded.
Routine DownloadCategories(AssetManager& assets, std::string url) {
    const auto config = ConvertManifestDataToDatabaseJob::ManifestDatabase()->Get<AssetConfig>();
    if (!config) {
        co_return;
    }
    // The cached table is changed in place, so that the jobs after this one download from the same place.
    config->data.url = std::move(url);
    assets.SetupConfig(config->data);
    Log::Warning("Download Url: {}", config->data.url);
    co_await assets.DownloadAndLoadAssetBundle(std::string(categoryBundle), true);
}

// Empty when there is no asset table; DownloadCategories then stops at its own check, so the empty
// address is not used.
std::string AssetUrl() {
    const auto config = ConvertManifestDataToDatabaseJob::ManifestDatabase()->Get<AssetConfig>();
    return config ? config->data.url : std::string();
}

} // namespace

std::string_view CategoryLocation::PlatformFolder() {
    const std::string& system = Device::Get().operatingSystem;
    if (Contains(system, "macOS")) {
        return "MacOS";
    }
    if (Contains(system, "Windows")) {
        return "Windows";
    }
    // Android is the fallback for every platform name other than "iPhone".
    return Device::Get().PlatformName() == "iPhone" ? "iOS" : "Android";
}

std::string CategoryLocation::Url() {
    // With nothing stored the default of 1 selects production.
    const bool production = Preferences::Get().GetInt(productionKey, 1) > 0;
    const std::string version = Preferences::Get().GetString(versionKey, defaultVersion);
    std::string url =
        ReplaceAll(basedUrl, "{domain}", Settings::Get(production ? "qaContentProductionHost" : "qaContentQaHost"));
    // The version is free text from a tester, so it is encoded before it becomes part of the path.
    url = ReplaceAll(url, "{version}", PercentEncode(version));
    return ReplaceAll(url, "{platform}", PlatformFolder());
}

Routine DownloadCategoryFromLocationJob::ExecuteCoroutine() {
    co_await DownloadCategories(*_assetManager, CategoryLocation::Url());
}

Routine DownloadCategoryOfVersionJob::ExecuteCoroutine() {
    co_await DownloadCategories(*_assetManager, UrlFormatter::Format(AssetUrl()));
}

std::string TitleOf(std::string_view assetName) {
    std::vector<std::string> words = Split(ReplaceAll(assetName, "_", " "), ' ');
    for (std::string& word : words) {
        // Empty words are skipped because FirstCharacterLength reads the first byte. Words without
        // lower-case letters, such as "USA" or "1990", stay as they are, so "USA_state_names"
        // becomes "USA State Names".
        if (word.empty() || ToUpper(word) == word) {
            continue;
        }
        word = ToLower(word);
        const std::size_t first = FirstCharacterLength(word);
        // Split by character and not by byte, since a letter such as "é" takes two bytes and would
        // be cut in half.
        word = ToUpper(word.substr(0, first)) + word.substr(first);
    }
    return Join(" ", words);
}

// Looks for a text under the category's id first, then under its asset name, and adds an entry
// under the id only if both fail.
void CheckAndFixLocalization(LanguageTable& languageTable, Category& category) {
    const std::string title = TitleOf(category.name);
    const std::string idKey = std::string(Category::TextGroup) + "." + category.id;
    category.publicName = languageTable.GetTextByKey(idKey);
    if (!category.publicName && !category.name.empty()) {
        category.publicName = languageTable.GetTextByKey(std::string(Category::TextGroup) + "." + category.name);
    }
    if (title.empty()) {
        // Without an asset name there is nothing to name it by; an empty title would wipe a real one.
        return;
    }
    if (!category.publicName) {
        category.publicName = languageTable.AddNewKeyRuntime(SystemLanguage::English, idKey, title);
    }
    // Applies to entries found in the table too: when the text from Get differs from the title,
    // the English text is replaced by it.
    if (category.publicName->Get() != title) {
        category.publicName->en = title;
    }
}

void CheckAndFixCategoryLocalization::Execute() {
    const auto categories = _database->Get<CategoryDB>();
    const auto languages = _database->Get<LanguageTable>();
    for (const CategoryPtr& category : categories->categories) {
        // Only unnamed categories are handled, so those that already have a display name keep
        // their English text.
        if (category && !category->publicName) {
            CheckAndFixLocalization(*languages, *category);
        }
    }
}

void MergeCategoryFiles(CategoryDB& database, LanguageTable& languageTable,
                        const std::vector<std::filesystem::path>& files) {
    // Files are taken in the order given, so when two of them carry the same known id, the later
    // one's values stay.
    for (const std::filesystem::path& path : files) {
        if (path.extension() != ".json") {
            continue;
        }
        CategoryDB file;
        try {
            // The whole file is parsed before any of it is merged, so a failure leaves the
            // database untouched by that file.
            file = Deserialize<CategoryDB>(Files::Read(path));
        } catch (const std::exception&) {
            Log::Error("Can not parse {}. There is something wrong with the json file", path.string());
            continue;
        }
        for (const CategoryPtr& category : file.categories) {
            if (!category) {
                continue;
            }
            // Runs before the lookup, so the language table gets the file's name even for a known
            // category, whose other fields are then copied one by one.
            CheckAndFixLocalization(languageTable, *category);
            const CategoryPtr found = database.GetCategoryById(category->id);
            if (!found) {
                database.categories.push_back(category);
                continue;
            }
            found->tags = category->tags;
            found->answers = category->answers;
            found->enable = category->enable;
            found->letter = category->letter;
            found->spellcheck_sensitivity = category->spellcheck_sensitivity;
            found->potentialLetters = category->potentialLetters;
            found->potentialTopics = category->potentialTopics;
        }
    }
}

void LoadCategoryJsonFromStreamingJob::Execute() {
    const auto database = _database->Get<CategoryDB>();
    const auto languages = _database->Get<LanguageTable>();
    // Nulls go first because the loop below dereferences each entry without a check.
    std::erase(database->categories, nullptr);
    for (const CategoryPtr& category : database->categories) {
        CheckAndFixLocalization(*languages, *category);
    }
    MergeCategoryFiles(*database, *languages, Files::List(Folders::ReadOnlyData() / folder));
}

} // namespace plinkary
