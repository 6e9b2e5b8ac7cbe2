/*
 * Answers questions about one category from its own fields: lists cut from comma-separated text, a
 * size band, an exact answer, a first letter to play. These are worked out afresh on every call,
 * while the normalised forms of the answers are stored once by PreprocessData.
 */
#include "round/categories/Category.h"

#include "foundation/Random.h"
#include "foundation/collections/Lists.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "round/judging/CategoryProcessor.h"

namespace plinkary {
namespace {

constexpr std::string_view dieLetters = "abcdefghijlkmnoprstw";

std::vector<std::string> SplitList(std::string_view commaSeparated) {
    std::vector<std::string> items;
    for (const auto& part : Split(commaSeparated, ',')) {
        if (!IsBlank(part)) {
            items.push_back(Trim(part));
        }
    }
    return items;
}

} // namespace

std::string Category::PublicName() const {
    return publicName ? publicName->Get() : ReplaceAll(name, "_", " ");
}

std::vector<std::string> Category::GetTags() const {
    return SplitList(tags);
}

std::vector<std::string> Category::GetPotentialLetters() const {
    return SplitList(potentialLetters);
}

std::vector<std::string> Category::GetPotentialTopics() const {
    return SplitList(potentialTopics);
}

CategorySize Category::GetSize() const {
    // The bands meet without gaps: 35 answers are tiny, 36 small, 66 medium and 99 large.
    if (answers.size() < 36) {
        return CategorySize::Tiny;
    }
    if (answers.size() < 66) {
        return CategorySize::Small;
    }
    return answers.size() < 99 ? CategorySize::Medium : CategorySize::Large;
}

const Answer* Category::GetAnswer(std::string_view text) const {
    const auto found = std::ranges::find(answers, text, &Answer::answer);
    // Empty text finds nothing, even when the list holds an answer whose text is empty.
    return found == answers.end() || text.empty() ? nullptr : &*found;
}

std::string Category::GetAvailableRandomLetter() const {
    std::vector<std::string> letters;
    for (const Answer& answer : answers) {
        const std::string initial = ToLower(Utf16Substring(answer.answer, 0, 1));
        // Each letter is listed once, so "Apple", "Avocado" and "Banana" give one "a" and one "b":
        // having more answers does not weight the pick. Initials missing from the die, such as "q"
        // or "é", are passed over.
        if (!initial.empty() && Contains(dieLetters, initial) && !Contains(letters, initial)) {
            letters.push_back(initial);
        }
    }
    return letters.empty() ? "" : ChooseRandomly(letters);
}

void Category::PreprocessData() {
    for (Answer& answer : answers) {
        // A form already present is kept, so code that changes an answer's text must also empty
        // `stripped` to get a new one.
        if (answer.stripped.empty()) {
            answer.stripped = CategoryProcessor::Stripped(answer.answer);
        }
    }
}

} // namespace plinkary
