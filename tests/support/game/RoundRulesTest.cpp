/*
 * Runs a round's rules on a bare engine, with config tables built in memory and only a handful of
 * services in the global container. The constructor prepares one match between the saved player
 * and a bot profile. StartRound then gives that match a controller, Submit feeds the controller
 * answers, and RunFor lets game time pass. FinishRound edits the match itself and leaves the
 * controller alone, so it works with no round started.
 */
#include "support/game/RoundRulesTest.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/DatabaseSchema.h"
#include "core/config/tables/PlayerSkillsConfig.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserProfile.h"
#include "foundation/Random.h"
#include "matches/bots/BotAIConfig.h"
#include "matches/bots/BotConfig.h"
#include "round/categories/CategoryDB.h"
#include "round/config/GameModeConfig.h"
#include "round/config/MatchConfig.h"
#include "round/topics/CategoriesSystem.h"
#include "round/topics/FollowedCategoryConfig.h"
#include "round/tutorial/FTUEConfig.h"
#include "round/tutorial/FTUESystem.h"

namespace plinkary {
namespace {

template <class... Tables>
std::shared_ptr<PVGameDatabase> EmptyTables() {
    // Static, so the schema outlives every database made from it. Each list of table types gets
    // its own.
    static const DatabaseSchema schema{.tables = {BuiltIn<Tables>(std::string(TypeName<Tables>()))...},
                                       .postProcessors = {}};
    const auto database = std::make_shared<PVGameDatabase>(schema);
    (database->Set(std::make_shared<Tables>()), ...);
    const PVGameDatabase noManifest(schema);
    database->FetchFromManifest(&noManifest);
    return database;
}

} // namespace

RoundRulesTest::RoundRulesTest()
    : _database(EmptyTables<CategoryDB, GameModeConfig, MatchConfig, FTUEConfig, FollowedCategoryConfig, BotConfig,
                            BotAIConfig, PlayerSkillsConfig>()) {
    // A fixed seed makes the random choices repeat from one run to the next.
    Random::Seed(1);
    Container& services = Container::Global();
    services.Bind<PVGameDatabase>(_database);
    services.Bind<GameEventManager>(&ProcessWide<GameEventManager>());
    services.BindNew<LocalizationSystem>();
    Node& systems = Node::Create("Systems");
    services.Bind<CategoriesSystem>(&systems.AddComponent<CategoriesSystem>());
    services.Bind<FTUESystem>(&systems.AddComponent<FTUESystem>());

    AddCategory("ID_animals", {"Cat", "Dog", "Elephant", "Sheep", "Snake", "Zebra"});
    // This is the profile object of the save record, so the id set below is the record's too.
    const auto me = Record<UserProfile>().profile;
    me->id = "me";
    const auto rival = std::make_shared<Profile>();
    rival->id = "bot_rival";
    match = MatchData::CreateGameAndInitializeRound("ID_animals", {me, rival});
    match->id = "match";
}

Category& RoundRulesTest::AddCategory(std::string id, std::initializer_list<std::string> answers, std::string letter) {
    // The table holds the category by shared pointer, so the returned reference stays good when
    // later additions make the list grow.
    Category& category = *Config<CategoryDB>().categories.emplace_back(std::make_shared<Category>());
    category.id = std::move(id);
    category.letter = std::move(letter);
    category.spellcheck_sensitivity = 0.25f;
    for (const std::string& answer : answers) {
        category.answers.push_back({.answer = answer});
    }
    // Runs once id, letter and answers are in place; answers pushed later are not covered by this
    // call.
    category.PreprocessData();
    return category;
}

void RoundRulesTest::StartRound(const std::vector<IGameModeUIHandler*>& uiHandlers) {
    controller = std::make_unique<CoreGameController>();
    controller->RunGameWithAI(uiHandlers, match, nullptr);
    controller->AIRequestStartRound();
}

void RoundRulesTest::Submit(std::initializer_list<std::string> texts, Seconds time) {
    for (const std::string& text : texts) {
        controller->SubmitAnswer(text, false, time, false);
    }
}

void RoundRulesTest::FinishRound() {
    for (const auto& turn : match->LastRound()->players) {
        turn->played = true;
    }
}

void RoundRulesTest::RunFor(Seconds duration) {
    // The end is fixed once, before the first frame. The last frame may overshoot it, and a
    // duration of zero runs no frame.
    for (const Seconds end = Time::GameTime() + duration; Time::GameTime() < end;) {
        RunFrame();
    }
}

} // namespace plinkary
