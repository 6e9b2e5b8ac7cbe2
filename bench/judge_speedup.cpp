// Judges misses against 500 answers with 500 synonyms, with the game's judge and with the plain algorithm.
// All words come from the English categories, and the game's judge pays for the black list too.

#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "round/judging/AnswerJudge.h"
#include "round/judging/BlackListFilter.h"
#include "round/judging/PlainJudge.h"

#include <benchmark/benchmark.h>

#include <set>

namespace plinkary {
namespace {

std::vector<std::string> ShuffledWords() {
    std::set<std::string> distinct;
    for (const auto& file : Files::List(Folders::ReadOnlyData() / "categories")) {
        if (file.filename().string().starts_with("ID")) {
            for (const Answer& answer : Deserialize<Category>(Files::Read(file)).answers) {
                distinct.insert(CategoryProcessor::Stripped(answer.answer));
            }
        }
    }
    std::vector<std::string> words(distinct.begin(), distinct.end());
    Random::Shuffle(words);
    return words;
}

std::string TakeLast(std::vector<std::string>& words) {
    std::string word = std::move(words.back());
    words.pop_back();
    return word;
}

/// The best of several passes, so that a busy machine disturbs neither side.
template <class Judge>
double MicrosecondsPerInput(const std::vector<std::string>& inputs, Judge judge) {
    auto best = std::chrono::duration<double, std::micro>::max();
    for (int pass = 0; pass < 15; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& input : inputs) {
            benchmark::DoNotOptimize(judge(input));
        }
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count() / static_cast<double>(inputs.size());
}

int Run() {
    const Engine engine;
    BlackListFilter::Get().Load();
    Random::Seed(1);

    auto words = ShuffledWords();
    Category category;
    category.spellcheck_sensitivity = 0.25f;
    while (category.answers.size() < 500) {
        category.answers.push_back({.answer = TakeLast(words), .synonyms = {TakeLast(words)}});
    }
    category.PreprocessData();
    const PlainJudge plain(category);
    // Both sides work out what they compare with before the clock starts, as a round does.
    AnswerJudge answerJudge(category);
    const auto judge = [&](const std::string& input) { return answerJudge.GetAnswer(input); };

    int disagreements = 0;
    for (const Answer& answer : category.answers) {
        for (int typos = 1; typos <= 4; ++typos) {
            disagreements += !plain.AgreesWith(judge(WithTypos(answer.answer, typos)));
            disagreements += !plain.AgreesWith(judge(WithTypos(answer.synonyms[0], typos)));
        }
    }

    std::vector<std::string> misses;
    while (misses.size() < 200) {
        if (auto word = TakeLast(words); !judge(word).isValidAnswer()) {
            misses.push_back(std::move(word));
        }
    }
    const double plainTime = MicrosecondsPerInput(misses, [&](const std::string& input) { return plain.Judge(input); });
    const double judgeTime = MicrosecondsPerInput(misses, judge);

    fmt::print("judge_miss_plain {:.1f} us\n", plainTime);
    fmt::print("judge_miss {:.1f} us\n", judgeTime);
    fmt::print("judge_speedup {:.1f} x\n", plainTime / judgeTime);
    fmt::print("judge_disagreements {} verdicts\n", disagreements);
    return disagreements == 0 ? 0 : 1;
}

} // namespace
} // namespace plinkary

int main() {
    return plinkary::Run();
}
