#pragma once

#include "core/config/BaseRecord.h"
#include "core/localization/LocalizationData.h"
#include "round/categories/Answer.h"

#include <memory>

namespace plinkary {

enum class CategoryDifficulty { VeryEasy, Easy, Hard, VeryHard };
PV_ENUM(CategoryDifficulty, VeryEasy, Easy, Hard, VeryHard)

enum class UpdateFrequency { Static, Low, Average, High, Volatile, Null };
PV_ENUM(UpdateFrequency, Static, Low, Average, High, Volatile, Null)

enum class CategorySize { Tiny, Small, Medium, Large };
PV_ENUM(CategorySize, Tiny, Small, Medium, Large)

/// The prompt of a round, with every answer it accepts. The first two characters of its id name its language.
class Category final : public BaseRecord {
public:
    PV_RECORD(Category, (BaseRecord), enable, letter, potentialLetters, isUS, publicName, spellcheck_sensitivity, icon,
              topic, potentialTopics, tags, difficulty, updateFrequency, answers)

    /// The text-key group of category titles.
    static constexpr std::string_view TextGroup = "Category";
    static constexpr std::string_view IconPath = "Assets/Game/Assets/Category/Icons";

    /// The title in the device's language.
    std::string PublicName() const;
    bool hasLetter() const { return !letter.empty() || !potentialLetters.empty(); }
    std::vector<std::string> GetTags() const;
    std::vector<std::string> GetPotentialLetters() const;
    std::vector<std::string> GetPotentialTopics() const;
    CategorySize GetSize() const;
    /// The first answer shown as exactly this text, or null.
    const Answer* GetAnswer(std::string_view text) const;
    /// A lower-case letter of the die that some answer starts with; empty when there is none.
    std::string GetAvailableRandomLetter() const;

    /// Fills in the normalised forms that are missing.
    void PreprocessData();

    /// A disabled category is never offered, but old matches still find it by id.
    bool enable = true;
    std::string letter;
    /// Comma-separated, as are `potentialTopics` and `tags`.
    std::string potentialLetters;
    bool isUS = false;
    std::shared_ptr<TextLocalizationData> publicName;
    /// Typing mistakes forgiven per character.
    float spellcheck_sensitivity = 0;
    /// A picture id or an emoji.
    std::string icon;
    std::string topic;
    std::string potentialTopics;
    std::string tags;
    CategoryDifficulty difficulty = CategoryDifficulty::VeryEasy;
    UpdateFrequency updateFrequency = UpdateFrequency::Static;
    /// Their order decides every tie in judging.
    std::vector<Answer> answers;
};

using CategoryPtr = std::shared_ptr<Category>;

} // namespace plinkary
