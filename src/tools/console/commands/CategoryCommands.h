/*
 * Declares the console commands for played categories, bots and the arcade mode, plus the lists by
 * mode that two of them open. ModeFilteredViewBuilder owns the dropdown and the rebuilding, and
 * its subclasses supply the rows through AddRows. Commands with settings register public fields
 * with Variable, and Execute works from those fields. Services are forward-declared and injected,
 * while UserCategory is included in full because its nested GameMode appears in the declarations.
 */
#pragma once

#include "core/player/UserCategory.h"
#include "tools/console/ConsoleViewBuilder.h"
#include "tools/console/DebugCommand.h"

namespace plinkary {

// Gives the modes their names for the console. The dropdown is filled from this list, and ModeOf
// in the source file turns the chosen index back into a mode, so a change to the order or the
// number of modes has to be made in both places.
PV_ENUM(UserCategory::GameMode, Vorn, TimeTrial)

class BotAIResponseHandler;
class BrainCloudSystem;
class Category;
class GameData;
class LocalizationSystem;
class MatchManager;
class PVGameDatabase;
class UserInfoManager;

/// A list for one mode, which a choice at its top switches.
class ModeFilteredViewBuilder : public ConsoleViewBuilder {
public:
    ModeFilteredViewBuilder(std::string title, std::shared_ptr<UserCategory> userCategory);
    // Final, so a subclass cannot disturb the order of clearing, dropdown, rows and rebuild.
    void OnPrepareToShow() final;
    void OnFilterTypeChanged(int index);

    // A shared pointer, so the record stays alive for as long as the view can be refreshed.
    std::shared_ptr<UserCategory> userCategory;
    // Position in the dropdown; 0 opens the view on Vorn. It is kept between rebuilds, so the
    // choice survives a refresh.
    int selectedIndex = 0;

protected:
    /// Adds the rows under the choice.
    virtual void AddRows(UserCategory::GameMode mode) = 0;
};

/// The played categories of one mode, with their counts.
class ShowAllCategoryPlayedViewBuilder final : public ModeFilteredViewBuilder {
public:
    explicit ShowAllCategoryPlayedViewBuilder(std::shared_ptr<UserCategory> userCategory);

private:
    void AddRows(UserCategory::GameMode mode) override;
};

/// The categories that a mode may offer next: enabled, without a letter and not played lately.
class ShowAllCategoryPlayableViewBuilder final : public ModeFilteredViewBuilder {
public:
    ShowAllCategoryPlayableViewBuilder(std::shared_ptr<UserCategory> userCategory,
                                       std::vector<std::shared_ptr<Category>> categories);

    // The vector is the view's own, but its pointers share the categories themselves. An edit to a
    // category shows at the next rebuild, while one added to the table later does not.
    std::vector<std::shared_ptr<Category>> categories;

private:
    void AddRows(UserCategory::GameMode mode) override;
};

class ShowAllCategoryPlayedCommand final : public DebugCommand {
public:
    ShowAllCategoryPlayedCommand() : DebugCommand("Category/Played/Show All") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
};

class ResetAllCategoryPlayedCommand final : public DebugCommand {
public:
    ResetAllCategoryPlayedCommand() : DebugCommand("Category/Played/Reset") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
};

class ClearTrashCategoryPlayedCommand final : public DebugCommand {
public:
    ClearTrashCategoryPlayedCommand() : DebugCommand("Category/Played/Remove Trash") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
};

class SetCategoryPlayedCommand final : public DebugCommand {
public:
    SetCategoryPlayedCommand() : DebugCommand("Category/Played/Set Test List") {
        Variable("countNumber", countNumber);
        Variable("numberExceptCategory", numberExceptCategory);
        Variable("gameMode", gameMode);
    }
    void Execute() override;
    // The play count given to the chosen categories. At the default of 0 they stay out of the
    // played list, which skips counts below 1.
    int countNumber = 0;
    // How many categories, picked at random, are left without a count. Negative values act as 0.
    int numberExceptCategory = 0;
    UserCategory::GameMode gameMode = UserCategory::GameMode::Vorn;

private:
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
};

class ShowAllCategoryPlayableCommand final : public DebugCommand {
public:
    ShowAllCategoryPlayableCommand() : DebugCommand("Category/Played/Show Playable Categories") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
};

class SetPlayedRoundCommand final : public DebugCommand {
public:
    SetPlayedRoundCommand() : DebugCommand("Category/Played/Set Played Round") {
        Variable("_playedRound", _playedRound);
    }
    void Execute() override;
    int _playedRound = 0;

private:
    // Execute needs all five services: the count goes into the save data, and the request sent
    // through the backend system is built from the other three.
    Inject<GameData> _gameData{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<UserInfoManager> _userManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<LocalizationSystem> _localization{this};
};

class BotAICommand final : public DebugCommand {
public:
    BotAICommand() : DebugCommand("BotAI/ResponseTime") {
        Variable("shouldResponseImmediately", shouldResponseImmediately);
        Variable("lowerBound", lowerBound);
        Variable("upperBound", upperBound);
    }
    void Execute() override;
    bool shouldResponseImmediately = false;
    // Keep this at or below upperBound, because Execute passes both bounds on unchanged.
    int lowerBound = 1;
    int upperBound = 2;

private:
    Inject<PVGameDatabase> database{this};
    Inject<BotAIResponseHandler> _botAIResponseHandler{this};
};

class AutoWinBotAICommand final : public DebugCommand {
public:
    AutoWinBotAICommand();
    void Execute() override;
    // Never read: their names, one under the other, tell what the command does.
    int ThisCommandWillMakeBot = 0;
    int AlwaysLoseByDisablingTheAbility = 0;
    int ToGenerateFakeAnswers = 0;
    int WhichMeansYouNeedTo = 0;
    int AnswerAtLeast1InOrderToWin = 0;
    bool Active = false;

private:
    Inject<PVGameDatabase> database{this};
};

class ArcadeDebugCommand final : public DebugCommand {
public:
    ArcadeDebugCommand() : DebugCommand("Game Mode/Arcade Bonus Mode") {
        Variable("incorrectValueBreak", incorrectValueBreak);
    }
    void Execute() override;
    // Written to the mode as it stands, so running the command with the default turns the setting
    // off.
    bool incorrectValueBreak = false;

private:
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<MatchManager> _matchManager{this};
};

} // namespace plinkary
