/*
 * Plays a bot's turn through a real round controller. Each kind of bot supplies only its way of
 * choosing answers; the shared turn seeds the generator, sets up the round, submits the chosen
 * answers, ends the round and copies the results into the entry. The seed has to come first,
 * because the choices draw from the shared generator, and the copy last, because it reads what the
 * controller has made of the answers.
 */
#include "matches/bots/BotRoundPlayer.h"

#include "core/config/PVGameDatabase.h"
#include "foundation/Random.h"
#include "foundation/text/StringHash.h"
#include "matches/bots/AILetterUIHandlers.h"
#include "round/categories/CategoryDB.h"
#include "round/config/GameModeConfig.h"
#include "round/controller/CoreGameController.h"
#include "round/tutorial/FTUESystem.h"

#include <algorithm>

namespace plinkary {

namespace {

/// As configured, whichever modes the match itself plays. Null when there is none.
template <class Mode>
std::shared_ptr<Mode> ConfiguredMode(const PVGameDatabase& database) {
    return FindExactType<Mode>(database.Get<GameModeConfig>()->gameModes);
}

} // namespace

int BotRoundPlayer::SeedOf(const MatchData& match) {
    return StringHash(match.id);
}

template <class ChooseAnswers>
bool BotRoundPlayer::PlayTurn(RoundPlayerData& entry, const MatchPtr& match, int seed, ChooseAnswers choose) const {
    Random::Seed(static_cast<std::uint32_t>(seed));
    // An entry that already has answers keeps them and is only marked as played; the round is not
    // run again.
    if (!entry.answers.empty()) {
        entry.played = true;
        return true;
    }
    const auto controller = SetupMatch(match);
    if (!controller->category) {
        return false;
    }
    Submit(choose(*controller->category), *controller);
    controller->RequestEndRound();
    SaveRPD(entry, *controller);
    return true;
}

bool BotRoundPlayer::FakePlayerAnswers(RoundPlayerData& entry, const MatchPtr& match, int difficulty, int seed) {
    return PlayTurn(entry, match, seed, [&](const Category& category) {
        const auto config = _database->Get<BotConfig>();
        auto bot = config->GetBotById(entry.userId);
        if (!bot) {
            // `GetRandom` runs after the seeding, so the same seed gives an unknown id the same
            // substitute. An empty table gives a bot with default values.
            bot = config->bots.empty() ? std::make_shared<Bot>() : config->GetRandom();
        }
        const SimpleBotAnswerPicker picker{*bot, config->GetStrategy(difficulty), config->capacityOfAnswer, RoundTime(),
                                           IsInTutorial()};
        return picker.GeneratePlayerFakeAnswers(category);
    });
}

bool BotRoundPlayer::FakeBotAnswers(RoundPlayerData& entry, const MatchPtr& match, const BotAI& bot,
                                    const PlayerSkills& skills) {
    return PlayTurn(entry, match, SeedOf(*match), [&](const Category& category) {
        const auto config = _database->Get<BotAIConfig>();
        const BotAIConfig::BotAIStrategy* const configured = config->GetBotAIStrategy(bot.id);
        if (!configured) {
            Log::Warning("Bot {} has no strategy for difficulty {}: it plays by its skills alone", bot.id,
                         bot.difficulty);
        }
        // A strategy's own defaults, as a simple bot gets when its difficulty has none.
        const BotAIConfig::BotAIStrategy unconfigured;
        // The picker keeps references, so the default strategy has to be a named local that
        // outlives it. Its difficulty is 0, with which the picker makes no quick answers.
        const AIBotAnswerPicker picker{*config, configured ? *configured : unconfigured, skills, IsInTutorial()};
        BotAnswers answers = picker.Pick(category);
        if (!ConfiguredMode<QuickDrawBonusMode>(*_database)) {
            // Without a quick-draw mode there is no window to answer in, so the quick answers
            // follow the plain ones. `exchange` leaves the quick list empty, so none is submitted
            // twice.
            std::ranges::move(std::exchange(answers.quick, {}), std::back_inserter(answers.plain));
        }
        return answers;
    });
}

bool BotRoundPlayer::FakeBotAnswersAfterPlayer(MatchData& match, const BotAI& bot, const PlayerSkills& skills) {
    const auto entry = match.rounds.empty() ? nullptr : match.LastRound()->FindOpponent();
    if (!entry) {
        return false;
    }
    // As the first player of a letter round the bot would draw a category of its own.
    const MatchPtr copy = match.Clone();
    if (const auto player = copy->LastRound()->FindPlayer()) {
        player->played = true;
    }
    // `entry` belongs to the original match while the round runs on the copy, so the original
    // receives only the bot's results.
    return FakeBotAnswers(*entry, copy, bot, skills);
}

std::unique_ptr<CoreGameController> BotRoundPlayer::SetupMatch(const MatchPtr& match) const {
    auto controller = std::make_unique<CoreGameController>();
    // The controller is made here and not by the container, so its injected members are filled
    // before the round starts.
    GetContainer().Inject(*controller);

    const RoundPtr round = match->LastRound();
    AILetterBonusRoundUIHandler letterRound;
    AIFreeStyleLetterBonusRoundUIHandler freeStyleRound;
    controller->RunGameWithAI({&letterRound, &freeStyleRound}, match,
                              round ? _database->Get<CategoryDB>()->GetCategoryById(round->categoryId) : nullptr);
    controller->AIRequestStartRound();
    return controller;
}

void BotRoundPlayer::Submit(const BotAnswers& answers, CoreGameController& controller) const {
    const auto quickDraw = ConfiguredMode<QuickDrawBonusMode>(*_database);
    // One second short of the window: a `bonusDuration` of 10 submits each quick answer at 9. With
    // no such mode configured, they go in with `noTiming`, as plain ones do.
    const Seconds quickTime = quickDraw ? Seconds(quickDraw->bonusDuration - 1) : CoreGameController::noTiming;
    for (const Answer& answer : answers.quick) {
        controller.SubmitAnswer(answer.answer, false, quickTime, quickDraw != nullptr);
    }
    for (const Answer& answer : answers.plain) {
        controller.SubmitAnswer(answer.answer, false, CoreGameController::noTiming, false);
    }
}

void BotRoundPlayer::SaveRPD(RoundPlayerData& entry, const CoreGameController& controller) {
    entry.played = true;
    entry.answers = controller.AnswerViewModels();
    entry.bonusScores = controller.BonusScores();
}

Seconds BotRoundPlayer::RoundTime() const {
    const auto scoring = ConfiguredMode<ScoringMode>(*_database);
    // With no scoring mode configured, the default of `ScoringMode` sets the length, so the simple
    // bot's typing clock still has an end.
    return Seconds(scoring ? scoring->timeInARound : ScoringMode().timeInARound);
}

bool BotRoundPlayer::IsInTutorial() const {
    return _ftueSystem->IsUnderFTUECategories(true);
}

} // namespace plinkary
