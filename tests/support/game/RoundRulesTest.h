#pragma once

#include "core/config/PVGameDatabase.h"
#include "round/categories/Category.h"
#include "round/controller/CoreGameController.h"
#include "round/modes/GameModeUIHandler.h"
#include "round/modes/GameModes.h"
#include "support/game/SavedGameTest.h"

#include <initializer_list>

namespace plinkary {

/// What a round needs without a screen, on tables that the test fills. The local player, "me", is past the tutorial
/// and about to play round 1 of `match` in the category "ID_animals".
class RoundRulesTest : public SavedGameTest, public Owner {
protected:
    RoundRulesTest();

    /// The answers are common ones.
    Category& AddCategory(std::string id, std::initializer_list<std::string> answers, std::string letter = {});

    template <class Table>
    Table& Config() {
        return *_database->Get<Table>();
    }

    /// Adds a mode to the match.
    template <class Mode>
    Mode& AddMode() {
        return static_cast<Mode&>(*match->gameModeData.gameModes.emplace_back(std::make_shared<Mode>()));
    }

    /// Builds a new controller for the match's last round and starts it as a bot would.
    void StartRound(const std::vector<IGameModeUIHandler*>& uiHandlers = {});
    void Submit(std::initializer_list<std::string> texts, Seconds time = 1s);
    /// Counts the last round as played by both.
    void FinishRound();
    void RunFor(Seconds duration);

    MatchPtr match;
    std::unique_ptr<CoreGameController> controller;

private:
    std::shared_ptr<PVGameDatabase> _database;
};

/// Catches the handler of one mode before it starts, as the screen side of that mode would.
template <class Handler>
struct HandlerProbe final : BaseGameModeUIHandler<Handler> {
    using BaseGameModeUIHandler<Handler>::RegisterHandler;

    explicit HandlerProbe(std::function<void(Handler&)> onBound = [](Handler&) {}) : subscribe(std::move(onBound)) {}

    void RegisterHandler(Handler& bound) override {
        handler = &bound;
        subscribe(bound);
    }

    std::function<void(Handler&)> subscribe;
    Handler* handler = nullptr;
};

} // namespace plinkary
