/*
 * Creates the game's long-lived services in one fixed order and publishes some of them in the
 * global container under an interface, so that other code can reach them without knowing the
 * class. Services made by Regis go through the base job, while a few plain helpers are only bound
 * in the container. An injection step over the whole set closes the job.
 */
#include "app/startup/InitSubSystemsJob.h"

#include "analytics/tracking/AnalyticTracking.h"
#include "analytics/tracking/UITracker.h"
#include "backend/accounts/AccountManagementSystem.h"
#include "backend/leaderboards/LeaderBoardSystem.h"
#include "backend/notifications/LocalNotificationManager.h"
#include "backend/players/PlayerDirectory.h"
#include "backend/players/UserInfoManager.h"
#include "backend/push/PlatformPushInitializer.h"
#include "backend/versions/ForceUpdateSystem.h"
#include "core/time/TimeSystem.h"
#include "matches/friends/FriendManager.h"
#include "matches/manager/MatchManager.h"
#include "matches/play/BackupMatchPlaying.h"
#include "matches/versions/VersionConfig.h"
#include "menus/bonus/BonusWinTracker.h"
#include "monetisation/actions/ActionJobs.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "monetisation/store/RemoveAdsPurchase.h"
#include "monetisation/store/StoreManager.h"
#include "progression/challenges/ChallengeEventSystem.h"
#include "progression/challenges/views/ChallengeEventCells.h"
#include "progression/dailybonus/DailyLoginBonusManager.h"
#include "progression/nec/NECActions.h"
#include "progression/nec/NECDialog.h"
#include "progression/offers/OneTimeOfferSystem.h"
#include "progression/rating/RateMeManager.h"
#include "round/topics/CategoriesSystem.h"
#include "round/tutorial/FTUESystem.h"
#include "ui/toasts/InGameNotificationSystem.h"

namespace plinkary {
namespace {

// Lists the job types that the shared ActionJobs object knows from the start. A new kind of action
// job needs its own Register call here.
std::shared_ptr<ActionJobs> MakeActionJobs() {
    auto jobs = std::make_shared<ActionJobs>();
    jobs->Register<NECWatchAdsJob>();
    jobs->Register<NECPurchaseStoreItem>();
    jobs->Register<OpenStoreJob>();
    jobs->Register<OpenUrlJob>();
    return jobs;
}

} // namespace

void InitSubSystemsJob::Execute() {
    FindSystem();
    Regis<TimeSystem>();
    Regis<LocalNotificationManager>();
    // Regis returns a reference to the new service, and binding its address makes IFriendList lead
    // to that same object rather than to a second one. The other bindings that wrap Regis work
    // alike.
    Container::Global().Bind<IFriendList>(&Regis<FriendManager>());
    Regis<UserInfoManager>();
    Container::Global().Bind<IPlayerDirectory>(&Regis<PlayerDirectory>(false));
    Regis<LeaderBoardSystem>();
    Regis<RateMeTracking>(false);
    Container::Global().Bind<IRatePrompt>(&Regis<RateMeManager>());
    Regis<MatchManager>();
    Regis<AnalyticTracking>();
    Regis<UITracker>(false);
    Regis<AccountManagementSystem>();
    Regis<PlatformPushInitializer>();
    Regis<InGameNotificationSystem>();
    Regis<BonusWinTracker>();
    // Before the store manager, which takes the purchases held from the last run as soon as it listens.
    Regis<OneTimeOfferSystem>();
    Regis<StoreManager>();
    // Made here and handed over as a shared pointer, without Regis, so it is not among the
    // services that the base job registers.
    Container::Global().Bind<IRemoveAdsPurchase>(std::make_shared<RemoveAdsPurchase>());
    Regis<DailyLoginBonusManager>();
    Regis<BackupMatchPlaying>();
    Container::Global().Bind<IVersionedCategories>(std::make_shared<VersionedCategories>());
    Regis<CategoriesSystem>();
    Regis<RewardedAdWaringSystem>();
    Container::Global().Bind<ICurrencyPrompt>(&Regis<NECSystem>());
    Container::Global().Bind<ActionJobs>(MakeActionJobs());
    Regis<ForceUpdateSystem>();
    Container::Global().Bind<IChallengeProgress>(&Regis<ChallengeEventSystem>());
    Container::Global().Bind<IChallengeEventCells>(&Regis<ChallengeEventCells>(false));
    Regis<FTUESystem>();
    // Stays after the last registration: a service added below this call would not be there yet
    // when it runs.
    InjectSubSystems();
}

} // namespace plinkary
