#include "app/startup/InitSubSystemsJob.h"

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
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "progression/rating/RateMeManager.h"
#include "round/topics/CategoriesSystem.h"
#include "round/tutorial/FTUESystem.h"
#include "ui/toasts/InGameNotificationSystem.h"

namespace plinkary {

void InitSubSystemsJob::Execute() {
    FindSystem();
    Regis<TimeSystem>();
    Regis<LocalNotificationManager>();
    Container::Global().Bind<IFriendList>(&Regis<FriendManager>());
    Regis<UserInfoManager>();
    Container::Global().Bind<IPlayerDirectory>(&Regis<PlayerDirectory>(false));
    Regis<LeaderBoardSystem>();
    Regis<RateMeTracking>(false);
    Container::Global().Bind<IRatePrompt>(&Regis<RateMeManager>());
    Regis<MatchManager>();
    // Regis<AnalyticTracking>();
    // Regis<UITracker>(false);
    Regis<AccountManagementSystem>();
    Regis<PlatformPushInitializer>();
    Regis<InGameNotificationSystem>();
    // Regis<BonusWinTracker>();
    // Regis<StoreManager>();
    // Regis<DailyLoginBonusManager>();
    Regis<BackupMatchPlaying>();
    // Regis<OneTimeOfferSystem>();
    Container::Global().Bind<IVersionedCategories>(std::make_shared<VersionedCategories>());
    Regis<CategoriesSystem>();
    Regis<RewardedAdWaringSystem>();
    // Regis<NECSystem>();
    Regis<ForceUpdateSystem>();
    // Regis<ChallengeEventSystem>();
    Regis<FTUESystem>();
    InjectSubSystems();
}

} // namespace plinkary
