/*
 * Checks how the running game is wired together: which components sit on the "Systems" node and
 * what the global container resolves. The first test goes through the concrete services after a
 * boot and again after a reboot, and compares the component on the node with the container's
 * answer. The second starts as a guest and asks the container for each listed interface. Both
 * lists are written by hand, so a new service or interface is covered only once it gets a line
 * here.
 */
#include "analytics/tracking/AnalyticTracking.h"
#include "analytics/tracking/IStoryAnalytics.h"
#include "analytics/tracking/ITournamentAnalytics.h"
#include "analytics/tracking/UITracker.h"
#include "backend/accounts/AccountManagementSystem.h"
#include "backend/consent/GDPRSystemJob.h"
#include "backend/leaderboards/LeaderBoardSystem.h"
#include "backend/notifications/LocalNotificationManager.h"
#include "backend/players/PlayerDirectory.h"
#include "backend/players/PlayerSources.h"
#include "backend/players/UserInfoManager.h"
#include "backend/push/PlatformPushInitializer.h"
#include "backend/versions/ForceUpdateSystem.h"
#include "core/exchange/IExchangeManager.h"
#include "core/inventory/IInventory.h"
#include "core/localization/ITextSource.h"
#include "core/time/ITrustedClock.h"
#include "core/time/TimeSystem.h"
#include "matches/MatchServices.h"
#include "matches/friends/FriendManager.h"
#include "matches/manager/MatchManager.h"
#include "matches/opponents/OpponentSelectionCell.h"
#include "matches/play/BackupMatchPlaying.h"
#include "menus/bonus/BonusWinTracker.h"
#include "monetisation/ads/IAdAnalytics.h"
#include "monetisation/ads/IRemoveAdsPurchase.h"
#include "monetisation/ads/warning/RewardedAdWaringSystem.h"
#include "monetisation/banners/IBannerSystem.h"
#include "monetisation/store/IPurchaseAnalytics.h"
#include "monetisation/store/StoreManager.h"
#include "platform/backend/IBackendClient.h"
#include "platform/signin/IAppleSignIn.h"
#include "platform/signin/ISignInPrompt.h"
#include "platform/signin/ISocialNetwork.h"
#include "progression/challenges/ChallengeEventSystem.h"
#include "progression/challenges/IChallengeAnalytics.h"
#include "progression/dailybonus/DailyLoginBonusManager.h"
#include "progression/nec/NECDialog.h"
#include "progression/offers/IRoundsCompleted.h"
#include "progression/offers/OneTimeOfferSystem.h"
#include "progression/rating/RateMeManager.h"
#include "round/controller/RoundServices.h"
#include "round/screen/IPlayerDirectory.h"
#include "round/screen/ITournamentRules.h"
#include "round/topics/CategoriesSystem.h"
#include "round/topics/IVersionedCategories.h"
#include "round/tutorial/FTUESystem.h"
#include "support/game/GameTest.h"
#include "ui/ads/IAds.h"
#include "ui/avatars/IUnavailableFrames.h"
#include "ui/currency/ICurrencyPrompt.h"
#include "ui/scenes/MarkRef.h"
#include "ui/toasts/InGameNotificationSystem.h"

namespace plinkary {
namespace {

class ServicesTest : public GameTest {
protected:
    /// The service lives on "Systems", and the container hands out that very one, or nothing when it is not bound.
    template <class T>
    void ExpectService(bool bound = true) {
        // Looked up on each call, so no pointer to the node is kept across the reboot.
        const Node* const systems = MarkRef::Find("Systems");
        // Returns from this helper only, before the node is used. The calling test goes on, and
        // its further calls fail in the same way as long as the node is missing.
        ASSERT_TRUE(systems);
        const T* const onSystems = systems->GetComponent<T>();
        // Needed beside the comparison below: if a service were neither on the node nor bound,
        // both pointers would be null and the comparison alone would pass.
        EXPECT_TRUE(onSystems) << TypeName<T>();
        // Compares addresses, so a second object of the same type in the container fails, even if
        // it would work just as well. With bound set to false the container must give null
        // although the component exists.
        EXPECT_EQ(Container::Global().TryResolve<T>(), bound ? onSystems : nullptr) << TypeName<T>();
    }
};

TEST_F(ServicesTest, EveryStartPutsTheServicesOnTheSystemsAndBindsAllButTheTwoTrackers) {
    // The second pass repeats all checks after a reboot. It catches a service that is not put
    // back, and a binding that still leads to an object of the first start.
    for (int start = 0; start < 2; ++start) {
        start == 0 ? Boot() : Reboot();
        // The order of these calls has no meaning, since each looks up its own type.
        ExpectService<TimeSystem>();
        ExpectService<LocalNotificationManager>();
        ExpectService<FriendManager>();
        ExpectService<UserInfoManager>();
        ExpectService<LeaderBoardSystem>();
        // One of the two trackers that must be on the node but not in the container, so code that
        // asks the container for it gets nothing.
        ExpectService<RateMeTracking>(false);
        ExpectService<RateMeManager>();
        ExpectService<MatchManager>();
        ExpectService<AnalyticTracking>();
        // The other tracker without a binding. Binding it would fail here until the false is
        // dropped.
        ExpectService<UITracker>(false);
        ExpectService<AccountManagementSystem>();
        ExpectService<PlatformPushInitializer>();
        ExpectService<InGameNotificationSystem>();
        ExpectService<BonusWinTracker>();
        ExpectService<StoreManager>();
        ExpectService<DailyLoginBonusManager>();
        ExpectService<BackupMatchPlaying>();
        ExpectService<OneTimeOfferSystem>();
        ExpectService<CategoriesSystem>();
        ExpectService<RewardedAdWaringSystem>();
        ExpectService<NECSystem>();
        ExpectService<ForceUpdateSystem>();
        ExpectService<ChallengeEventSystem>();
        ExpectService<FTUESystem>();
    }
}

// What the lower floors declare and ask for, the composition root binds.
TEST_F(ServicesTest, EveryInterfaceThatTheGameAsksForIsBound) {
    // The interfaces are asked for only after this start, so a binding made at any step of it
    // counts.
    StartAsGuest();
    // Takes a pointer of any type, so one lambda serves all the interfaces. The name is passed as
    // text because a null pointer would not tell which interface is missing; it has to be kept in
    // step with the type by hand.
    const auto expectBound = [](auto* bound, std::string_view name) { EXPECT_TRUE(bound) << name; };
    // TryResolve gives null for an interface without a binding, so one that is missing is reported
    // by name and the rest are still checked.
    const Container& global = Container::Global();
    // Only the presence of a binding is checked from here on, not which class stands behind it.
    expectBound(global.TryResolve<IInventory>(), "IInventory");
    expectBound(global.TryResolve<IExchangeManager>(), "IExchangeManager");
    expectBound(global.TryResolve<IAds>(), "IAds");
    expectBound(global.TryResolve<IAdAnalytics>(), "IAdAnalytics");
    // Some of these interfaces, such as this one and IBotRoster, have no include of their own name
    // and come in through another header. An include that looks unused may therefore still be
    // needed.
    expectBound(global.TryResolve<IAdLibraryStarter>(), "IAdLibraryStarter");
    expectBound(global.TryResolve<IBannerSystem>(), "IBannerSystem");
    expectBound(global.TryResolve<IRemoveAdsPurchase>(), "IRemoveAdsPurchase");
    expectBound(global.TryResolve<IPurchaseAnalytics>(), "IPurchaseAnalytics");
    expectBound(global.TryResolve<ITextSource>(), "ITextSource");
    expectBound(global.TryResolve<ITrustedClock>(), "ITrustedClock");
    expectBound(global.TryResolve<IBackendClient>(), "IBackendClient");
    expectBound(global.TryResolve<ISocialNetwork>(), "ISocialNetwork");
    expectBound(global.TryResolve<IAppleSignIn>(), "IAppleSignIn");
    expectBound(global.TryResolve<ISignInPrompt>(), "ISignInPrompt");
    expectBound(global.TryResolve<IFriendList>(), "IFriendList");
    expectBound(global.TryResolve<IBotRoster>(), "IBotRoster");
    expectBound(global.TryResolve<IPlayerDirectory>(), "IPlayerDirectory");
    expectBound(global.TryResolve<IRatePrompt>(), "IRatePrompt");
    expectBound(global.TryResolve<IUserProperties>(), "IUserProperties");
    expectBound(global.TryResolve<ITournamentMatches>(), "ITournamentMatches");
    expectBound(global.TryResolve<ITournamentRules>(), "ITournamentRules");
    expectBound(global.TryResolve<ITournamentAnalytics>(), "ITournamentAnalytics");
    expectBound(global.TryResolve<IStoryAnalytics>(), "IStoryAnalytics");
    expectBound(global.TryResolve<IRoundsCompleted>(), "IRoundsCompleted");
    expectBound(global.TryResolve<IVersionedCategories>(), "IVersionedCategories");
    expectBound(global.TryResolve<IUnavailableFrames>(), "IUnavailableFrames");
    expectBound(global.TryResolve<ICurrencyPrompt>(), "ICurrencyPrompt");
    expectBound(global.TryResolve<IChallengeProgress>(), "IChallengeProgress");
    expectBound(global.TryResolve<IChallengeEventCells>(), "IChallengeEventCells");
    expectBound(global.TryResolve<IChallengeAnalytics>(), "IChallengeAnalytics");
}

} // namespace
} // namespace plinkary
