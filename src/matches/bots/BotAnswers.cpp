/*
 * Turns a category's answer list into the answers that a bot gives, split into quick and plain
 * ones. Both pickers shuffle a copy of the list and move answers out of it, so no entry is given
 * twice. The simple one runs a typing clock and draws a rarity for each answer; the AI one works
 * out a count per rarity, adds typos, shuffles, then splits off the quick answers. Adding,
 * dropping or reordering a random draw changes what a given seed produces.
 */
#include "matches/bots/BotAnswers.h"

#include "foundation/Random.h"
#include "foundation/math/Saturating.h"
#include "foundation/text/Utf.h"
#include "matches/bots/QwertyKeyBoardHandler.h"

#include <algorithm>

namespace plinkary {

namespace {

using Rarity = Answer::Rarity;

/// The most answers that a bot gives against a player in the tutorial.
constexpr RandomRange tutorialAnswerCap{2, 4};

int CountOf(const std::vector<Answer>& answers) {
    return static_cast<int>(answers.size());
}

int CountOf(const std::vector<Answer>& answers, int rarity) {
    return static_cast<int>(std::ranges::count(answers, rarity, &Answer::rarity));
}

/// Sorts by a random key from 0 to 99. Equal keys keep their order, which slightly favours the top of the list.
std::vector<Answer> InRandomOrder(const std::vector<Answer>& answers) {
    std::vector<std::vector<Answer>> byKey(100);
    for (const Answer& answer : answers) {
        byKey[Random::Index(byKey.size())].push_back(answer);
    }
    std::vector<Answer> ordered;
    for (auto& group : byKey) {
        std::ranges::move(group, std::back_inserter(ordered));
    }
    return ordered;
}

/// Moves the first answers of that rarity, up to `count` of them, to the end of `to`. Gives their number.
int MoveFirst(int count, int rarity, std::vector<Answer>& from, std::vector<Answer>& to) {
    // A zero or negative `count` moves nothing; the callers rely on this when a draw or a
    // difference falls below zero.
    int moved = 0;
    for (auto answer = from.begin(); answer != from.end() && moved < count;) {
        if (answer->rarity == rarity) {
            to.push_back(std::move(*answer));
            answer = from.erase(answer);
            ++moved;
        } else {
            ++answer;
        }
    }
    return moved;
}

/// Removes `count` answers, or all of them when there are fewer, in the order drawn.
std::vector<Answer> TakeAtRandom(int count, std::vector<Answer>& from) {
    std::vector<Answer> taken;
    while (CountOf(taken) < count && !from.empty()) {
        const auto answer = from.begin() + Random::Range(0, CountOf(from));
        taken.push_back(std::move(*answer));
        from.erase(answer);
    }
    return taken;
}

// Walks a running sum until it passes the draw: with weights 0.7, 0.2 and 0.1, a draw of 0.75 lies
// beyond 0.7 but under 0.9, so the second row wins. An empty table falls through to common.
int DrawRarity(const std::vector<BotConfig::PercentByRarity>& weights) {
    float total = 0;
    for (const auto& row : weights) {
        total += row.percent;
    }
    const float drawn = Random::Range(0.0f, total);
    float sum = 0;
    for (const auto& row : weights) {
        sum += row.percent;
        if (sum > drawn) {
            return row.rarity;
        }
    }
    return Rarity::common;
}

} // namespace

BotAnswers SimpleBotAnswerPicker::GeneratePlayerFakeAnswers(const Category& category) const {
    std::vector<Answer> candidates = InRandomOrder(category.answers);
    int cap = SaturatingInt(capacityOfAnswer * static_cast<float>(candidates.size()));
    if (isTutorial) {
        cap = std::min(cap, tutorialAnswerCap.Draw());
    }
    const Seconds thinkTime(bot.thinkTime);
    const double letterPerSecond = bot.letterPerSecond * (isTutorial ? 2 : 1);

    std::vector<Answer> chosen;
    const auto choose = [&](int rarity) { return MoveFirst(1, rarity, candidates, chosen) > 0; };
    // The clock holds the moment at which typing the next answer starts. With 4 seconds of thought
    // and 1.5 letters a second, six-letter answers start at 4, 12 and 20 seconds. One that starts
    // before `roundTime` counts in full.
    for (Seconds clock = thinkTime; clock < roundTime && CountOf(chosen) < cap;) {
        // When the drawn rarity has run out, `none_of` tries the rarities in turn and stops at the
        // first that still moves an answer, so the loop breaks only when none of them has one.
        if (!choose(DrawRarity(strategy.answerByRarity)) && std::ranges::none_of(Rarity::GetAll(), choose)) {
            break;
        }
        clock += Seconds(Utf16Length(chosen.back().answer) / letterPerSecond) + thinkTime;
    }

    const auto firstPlain =
        chosen.begin() + std::clamp(RandomRange{0, bot.maxAnswersWithBonus}.Draw(), 0, CountOf(chosen));
    return {.quick = {chosen.begin(), firstPlain}, .plain = {firstPlain, chosen.end()}};
}

BotAnswers AIBotAnswerPicker::Pick(const Category& category) const {
    return config.botAutoLose ? BotAnswers{} : GenerateFakeBonusAnswers(GenerateBotAIFakeAnswers(category));
}

std::vector<Answer> AIBotAnswerPicker::GenerateBotAIFakeAnswers(const Category& category) const {
    std::vector<Answer> candidates = InRandomOrder(category.answers);
    const float byDifficulty = config.listModificator.GetTotalInListModByDifficulty(category.difficulty);
    const float byLength = config.listModificator.GetLengthCapByListLength(CountOf(candidates));

    std::vector<Answer> answers;
    // With 20 common candidates, factors of 0.8 and 0.5 and a player share of 0.5, the player's
    // part is 0.5 * (0.5 * 16) = 4, and a strategy draw of -1 makes it 3. `atLeast` secures one
    // common answer if the category has one.
    const auto choose = [&](int rarity, float playerShare, int atLeast) {
        const float withinReach = byLength * (byDifficulty * static_cast<float>(CountOf(candidates, rarity)));
        const int count = SaturatingAdd(strategy.GetRandomRange(rarity), SaturatingInt(playerShare * withinReach));
        MoveFirst(std::max(count, atLeast), rarity, candidates, answers);
    };
    choose(Rarity::common, skills.avgCommonAnswer, 1);
    choose(Rarity::uncommon, skills.avgUncommonAnswer, 0);
    choose(Rarity::rare, skills.avgRareAnswer, 0);

    GenerateTypoAnswers(answers);
    if (isTutorial) {
        answers = TakeAtRandom(tutorialAnswerCap.Draw(), answers);
    }
    // The answers stand grouped by rarity, with those picked for typos at the end, while the quick
    // split counts on a random order.
    Random::Shuffle(answers);
    return answers;
}

BotAnswers AIBotAnswerPicker::GenerateFakeBonusAnswers(std::vector<Answer> answers) const {
    BotAnswers split{.quick = {}, .plain = std::move(answers)};
    if (split.plain.empty() || strategy.difficulty == 0) {
        return split;
    }
    const int total = CountOf(split.plain);
    const int likeThePlayer = SaturatingInt(skills.avgAnswerWithBonus * static_cast<float>(total));
    const int wanted = SaturatingAdd(strategy.GetBonusRandomRange(), likeThePlayer);
    // `total - 1` leaves at least one plain answer. With 8 answers, a share of 0.25, a draw of 1
    // and a cap of 2, this takes min(3, 7, 2) = 2. A negative result takes none.
    split.quick = TakeAtRandom(std::min({wanted, total - 1, config.quickAnswerCap}), split.plain);

    // Nobody thinks of many rare answers first: common ones take the place of the excess. Both lists are in random
    // order, so their first answers are as good as drawn.
    const auto limit = [&](int rarity, int most) {
        return MoveFirst(CountOf(split.quick, rarity) - most, rarity, split.quick, split.plain);
    };
    int removed = limit(Rarity::rare, strategy.maxRareAnswerWithBonus);
    removed += limit(Rarity::uncommon, strategy.maxUncommonAnswerWithBonus);
    // Three rare quick answers under a limit of 1 send two to the end of the plain list, and two
    // common ones come back. With too few common ones there, the quick list gets shorter.
    MoveFirst(removed, Rarity::common, split.plain, split.quick);
    return split;
}

void AIBotAnswerPicker::GenerateTypoAnswers(std::vector<Answer>& answers) const {
    const auto& [triggerPercent, numOfAnswersToTrigger] = config.botTypoStrate;
    // This also keeps zero out of the division below, where 17 answers at one in 5 give 3
    // candidates for a typo.
    if (numOfAnswersToTrigger <= 0) {
        return;
    }
    for (Answer& answer : TakeAtRandom(CountOf(answers) / numOfAnswersToTrigger, answers)) {
        if (Random::Value() <= triggerPercent) {
            answer.answer = QwertyKeyBoardHandler::GenerateOneTypoAnswer(answer.answer);
        }
        answers.push_back(std::move(answer));
    }
}

} // namespace plinkary
