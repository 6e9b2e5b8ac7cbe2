#pragma once

#include "core/jobs/CoroutineJob.h"
#include "round/categories/Category.h"

#include <filesystem>
#include <vector>

namespace plinkary {

class AssetManager;
class CategoryDB;
class PVGameDatabase;
struct LanguageTable;

/// Where the category verifier takes its categories from, as the testers chose it on the device.
namespace CategoryLocation {
inline constexpr std::string_view productionKey = "CategoryLocationProduction";
inline constexpr std::string_view versionKey = "CategoryLocationVersion";
inline constexpr std::string_view defaultVersion = "1.0.0";
inline constexpr std::string_view basedUrl = "https://{domain}/PlinkaryVorn/{version}/assets/{platform}/";

/// The address of the stored location: the production host unless the switch is 0 or below.
std::string Url();
/// "MacOS", "Windows", "iOS" or "Android".
std::string_view PlatformFolder();
} // namespace CategoryLocation

/// Gives the category a display name, made from its asset name, when the language table has none for it, and puts
/// that name in English. An empty name never replaces a text.
void CheckAndFixLocalization(LanguageTable& languageTable, Category& category);
/// The asset name with spaces for underscores, each word capitalised; words in capitals stay so.
std::string TitleOf(std::string_view assetName);

/// Merges category files over the database by id: a known category takes the files' tags, answers, letters, topics,
/// typing tolerance and switch, and keeps the rest; a new one is appended. A file that cannot be read is skipped.
void MergeCategoryFiles(CategoryDB& database, LanguageTable& languageTable,
                        const std::vector<std::filesystem::path>& files);

/// The category verifier's download of the category bundle from the chosen location.
class DownloadCategoryFromLocationJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;

    Inject<AssetManager> _assetManager{this};
};

/// The word-list release build's download of the category bundle of its own version.
class DownloadCategoryOfVersionJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;

    Inject<AssetManager> _assetManager{this};
};

/// Names every category that has no display name.
class CheckAndFixCategoryLocalization final : public Job {
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
};

/// Merges the category files shipped in "CategoryJson" over the loaded categories, by id.
class LoadCategoryJsonFromStreamingJob final : public Job {
public:
    static constexpr std::string_view folder = "CategoryJson";

private:
    void Execute() override;

    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
