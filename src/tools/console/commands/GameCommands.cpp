/*
 * Builds the full list of console commands from the types named here, in four themed groups and
 * one single command. The order of the names is the order of the result. A command class that is
 * not named in GameCommands never gets into the list, however complete it is.
 */
#include "tools/console/commands/GameCommands.h"

#include "tools/console/commands/AccountCommands.h"
#include "tools/console/commands/CategoryCommands.h"
#include "tools/console/commands/DialogCommands.h"
#include "tools/console/commands/EconomyCommands.h"
#include "tools/qa/content/ChangeS3LocationCommand.h"

namespace plinkary {
namespace {

// The fold over the comma operator runs left to right, so the commands are appended in the order
// they are written. Each type must be complete and constructible without arguments. The objects
// live on the heap, so their addresses hold when the vector grows or is moved, which matters
// because their Inject members are given the command's own address.
template <class... Commands>
void AddEach(std::vector<std::unique_ptr<DebugCommand>>& commands) {
    (commands.push_back(std::make_unique<Commands>()), ...);
}

} // namespace

// Each call makes a new set, so values edited on one set's commands do not show up in another.
std::vector<std::unique_ptr<DebugCommand>> GameCommands() {
    std::vector<std::unique_ptr<DebugCommand>> commands;
    AddEach<BrainCloudInfoCommand, BrainCloudForcedPullCommand, BrainCloudForcedPushCommand, DeleteAllMatches,
            DeleteCurrentUserProfile, RebootBootstrap, GameDBInspectCommand, AdInfoDebugCommand, SetUserRankCommand,
            SetPlayedRoundDebugCommand, GetPlayerRankDebugCommand, OverrideMultiplayerVersionDebugCommand,
            TestUpdatePlayerSkills, ShowPlayerSkills, ShowEvents, ShowAvailableEvents, SwitchTimeCommand,
            LogTimeCommand, KeyTest>(commands);
    AddEach<EnjoyDialogCommand, IDFAConsentDialogCommand, PowerUpExplainDialogCommand, StandardConfirmDialogCommand,
            StandardInformationDialogCommand, DailyLoginBonusDialogCommand, NotificationCommand,
            NotificationMultiCommand, LocalNotificationCommand, ShowFrameEvoScreenCmd, ShowingDisableAdsInfoCommand>(
        commands);
    AddEach<AddItemCommand, ShowUsedItemCommand, UnlockFrameCommand, UnlockImageCommand, UnlockBadgeCommand,
            StoreItemsCommand, OneTimeOfferCommand, OneTimeOfferResetCommand, IncrementDailyLoginDayCommand,
            ResetDailyLoginDayCommand, ResetUpdatePopup, TournamentPowerUpCommand, ResetTourPopupCommand,
            ChooseStoryModeLevelCommand, SetBonusWinCommand, SetBonusTimeCommand, SetFreeTimeCommand,
            ShowBannerAdsCommand, HideBannerAdsCommand, ShowAdDebuggerCommand>(commands);
    AddEach<ShowAllCategoryPlayedCommand, ResetAllCategoryPlayedCommand, ClearTrashCategoryPlayedCommand,
            SetCategoryPlayedCommand, ShowAllCategoryPlayableCommand, SetPlayedRoundCommand, BotAICommand,
            AutoWinBotAICommand, ArcadeDebugCommand>(commands);
    // The category verifier's own; it lives with the verifier's content jobs.
    AddEach<ChangeS3LocationCommand>(commands);
    return commands;
}

} // namespace plinkary
