/*
 * Declares console commands for the player's account, saved data, ads, rank, skills, challenge
 * events and time, along with the views that some of them need. A command hands a slash-separated
 * name to DebugCommand and does its work in Execute. Members registered with Variable are inputs
 * to the command, and Inject members tie services to it. Commands derived from RankDebugCommand
 * share its services and steps. Apart from the table list, the view builders take finished text or
 * values, so gathering the data stays with the caller.
 */
#pragma once

#include "tools/console/ConsoleViewBuilder.h"
#include "tools/console/DebugCommand.h"

namespace plinkary {

// Forward declarations are enough because this header uses these types only by reference or as
// Inject arguments. A source file that calls one of them needs its full header.
class AdvertisementManager;
class AnalyticManager;
class BrainCloudSystem;
class ChallengeEventSystem;
class GameData;
class LocalizationSystem;
class PVGameDatabase;
class UserInfoManager;

/// The account's ids and names, to read or share.
class BrainCloudInfoViewBuilder final : public ConsoleViewBuilder {
public:
    explicit BrainCloudInfoViewBuilder(std::string userInfoString);
    void HandleShare() const;
    // The view's own string, so HandleShare can still reach the text after the one passed to the
    // constructor is gone.
    std::string userInfoString;
};

/// One button for each table of the configuration.
class GameDBInspectViewBuilder final : public ConsoleViewBuilder {
public:
    GameDBInspectViewBuilder();
};

/// A long text, in pieces that a label can hold, with a button that shares it whole.
class ManifestInspectViewBuilder final : public ConsoleViewBuilder {
public:
    ManifestInspectViewBuilder(std::string title, std::string content);
    void ShareContent() const;
    std::string content;
};

/// The ad registry's configuration, its saved record, and whether ads are removed.
class AdInfoViewBuilder final : public ConsoleViewBuilder {
public:
    // No field here keeps these values, so showing a later state of the ads takes a new view.
    AdInfoViewBuilder(const std::string& config, const std::string& data, bool isRemoveAd);
};

/// A table as indented JSON, with the game server's secrets masked.
std::string InspectableTableJson(PVGameDatabase& database, std::size_t index);

/// The pieces of at most 1000 characters that a long text is shown in.
std::vector<std::string> TextPieces(std::string_view content);

class BrainCloudInfoCommand final : public DebugCommand {
public:
    BrainCloudInfoCommand() : DebugCommand("BrainCloud/Print User info") {}
    void Execute() override;
    // Static and given the save data as an argument, so the text can be made without a command
    // object or its injected field.
    static std::string AccountText(const GameData& gameData);

private:
    Inject<GameData> gameData{this};
};

class BrainCloudForcedPullCommand final : public DebugCommand {
public:
    BrainCloudForcedPullCommand() : DebugCommand("BrainCloud/Force Pull") {}
    void Execute() override;

private:
    // The pull is tied to the save data alone, while the push command below is tied to the backend
    // system.
    Inject<GameData> _gameData{this};
};

class BrainCloudForcedPushCommand final : public DebugCommand {
public:
    BrainCloudForcedPushCommand() : DebugCommand("BrainCloud/Force Push") {}
    void Execute() override;

private:
    Inject<BrainCloudSystem> _bcSystem{this};
};

class DeleteAllMatches final : public DebugCommand {
public:
    DeleteAllMatches() : DebugCommand("BrainCloud/Delete All Matches") {}
    void Execute() override;

private:
    Inject<GameData> gameData{this};
    Inject<BrainCloudSystem> _brainCloudSystem{this};
};

class DeleteCurrentUserProfile final : public DebugCommand {
public:
    DeleteCurrentUserProfile() : DebugCommand("UserProfile/Delete Current User Profile") {}
    void Execute() override;

private:
    Inject<GameData> _gameData{this};
};

class RebootBootstrap final : public DebugCommand {
public:
    // Default member initializers run before a constructor's body, so Variable meets ShouldReboot
    // as false. The other commands that register variables rely on the same order.
    RebootBootstrap() : DebugCommand("Bootstrap/Reboot") { Variable("ShouldReboot", ShouldReboot); }
    void Execute() override;
    bool ShouldReboot = false;
};

class GameDBInspectCommand final : public DebugCommand {
public:
    GameDBInspectCommand() : DebugCommand("Data/Game Database") {}
    void Execute() override;
};

class AdInfoDebugCommand final : public DebugCommand {
public:
    AdInfoDebugCommand() : DebugCommand("Ads/Info") {}
    void Execute() override;

private:
    Inject<GameData> _gamedata{this};
    Inject<PVGameDatabase> _gameDatabase{this};
    Inject<AdvertisementManager> _advertiseManager{this};
};

class SetUserRankCommand final : public DebugCommand {
public:
    SetUserRankCommand() : DebugCommand("Rank/Set User Rank") { Variable("rank", rank); }
    void Execute() override;
    // Starts at 1, unlike _playedRound, which starts at 0.
    int rank = 1;

private:
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _pvGameDatabase{this};
};

/// The shared steps of the rank commands.
class RankDebugCommand : public DebugCommand {
protected:
    using DebugCommand::DebugCommand;

    // Covers five of the six services below and leaves out _analytic. Passing this check says
    // nothing about analytics, so a step that uses _analytic needs a check of its own.
    bool HasRankServices() const { return HasServices(_gameData, _database, _userManager, _brainCloud, _localization); }
    /// Tells matchmaking the player's version, rank and language; also analytics, when asked.
    void UpdatePlayRankToBC(bool withAnalytics) const;
    void PrintRankInfo(bool withVersion) const;

    // Protected, so that derived commands use these handles directly instead of injecting their
    // own.
    Inject<GameData> _gameData{this};
    Inject<PVGameDatabase> _database{this};
    Inject<AnalyticManager> _analytic{this};
    Inject<UserInfoManager> _userManager{this};
    Inject<BrainCloudSystem> _brainCloud{this};
    Inject<LocalizationSystem> _localization{this};
};

class SetPlayedRoundDebugCommand final : public RankDebugCommand {
public:
    SetPlayedRoundDebugCommand() : RankDebugCommand("Data/Set Played Round") { Variable("_playedRound", _playedRound); }
    void Execute() override;
    int _playedRound = 0;
};

class GetPlayerRankDebugCommand final : public RankDebugCommand {
public:
    GetPlayerRankDebugCommand() : RankDebugCommand("Data/Get Player Rank Info") {}
    void Execute() override;
};

class OverrideMultiplayerVersionDebugCommand final : public RankDebugCommand {
public:
    OverrideMultiplayerVersionDebugCommand() : RankDebugCommand("Data/Set Override Multiplayer Version") {
        Variable("Override", Override);
        Variable("Version", Version);
    }
    // Override and Version have two possible readers, this hook and Execute. A change to their
    // meaning has to consider both.
    void OnVariableValueLoaded() override;
    void Execute() override;
    // A switch apart from the text, so a version can stay entered while the override is off.
    bool Override = false;
    std::string Version;
};

class TestUpdatePlayerSkills final : public DebugCommand {
public:
    TestUpdatePlayerSkills() : DebugCommand("UserStatistic/Test Update PlayerSkills") {}
    // No service is injected here or in ShowPlayerSkills, so their Execute methods have to reach
    // whatever they use in another way.
    void Execute() override;
};

class ShowPlayerSkills final : public DebugCommand {
public:
    ShowPlayerSkills() : DebugCommand("UserStatistic/Display PlayerSkills") {}
    void Execute() override;
};

class ShowEvents final : public DebugCommand {
public:
    ShowEvents() : DebugCommand("ChallengeEvent/Show Events") {}
    void Execute() override;

private:
    // The two event commands share no base like RankDebugCommand, so each injects its own handle.
    Inject<ChallengeEventSystem> _challengeEventSystem{this};
};

class ShowAvailableEvents final : public DebugCommand {
public:
    ShowAvailableEvents() : DebugCommand("ChallengeEvent/Show Available Event Configs") {}
    void Execute() override;

private:
    Inject<ChallengeEventSystem> _challengeEventSystem{this};
};

class SwitchTimeCommand final : public DebugCommand {
public:
    SwitchTimeCommand() : DebugCommand("Time/Switch Time") {}
    void Execute() override;
};

class LogTimeCommand final : public DebugCommand {
public:
    LogTimeCommand() : DebugCommand("Time/Log Time") {}
    void Execute() override;
};

class KeyTest final : public DebugCommand {
public:
    KeyTest() : DebugCommand("TestKey/Key") { Variable("key", key); }
    void Execute() override;
    // Registered in the constructor, so it can be filled in from the console before Execute runs.
    std::string key;
};

} // namespace plinkary
