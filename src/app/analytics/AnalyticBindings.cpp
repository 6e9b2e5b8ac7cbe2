/*
 * Connects the analytics interfaces that other modules call to the services that can answer them.
 * Two of the adapters pass events on to the analytics manager; the other three read saved records,
 * the story or the tournaments and return plain values. None keeps any state: each call finds its
 * service in the global container, and a service that is absent means a dropped event or an empty
 * answer. `BindAnalyticInterfaces` puts one instance of each into that container.
 */
#include "app/analytics/AnalyticBindings.h"

#include "analytics/manager/AnalyticManager.h"
#include "analytics/tracking/AnalyticRecords.h"
#include "analytics/tracking/IStoryAnalytics.h"
#include "analytics/tracking/ITournamentAnalytics.h"
#include "core/saves/GameData.h"
#include "engine/injection/Container.h"
#include "monetisation/store/IPurchaseAnalytics.h"
#include "progression/challenges/IChallengeAnalytics.h"
#include "progression/offers/IRoundsCompleted.h"
#include "progression/story/StoryModeConfig.h"
#include "progression/story/StoryModeSystem.h"
#include "progression/story/UserStoryModeModel.h"
#include "progression/tournament/TournamentConfig.h"
#include "progression/tournament/TournamentSystem.h"
#include "progression/tournament/UserTournamentModel.h"

namespace plinkary {
namespace {

// Each looks the manager up at the call, so that a reboot, which replaces it, leaves nothing dangling.
AnalyticManager* Manager() {
    // Null while no manager is bound, which the callers take as a reason to do nothing.
    return Container::Global().TryResolve<AnalyticManager>();
}

class PurchaseAnalytics final : public IPurchaseAnalytics {
public:
    // A purchase logged while there is no manager is dropped, not queued for later.
    void LogPurchaseEvent(const std::string& product, float price, float priceUSD, const std::string& currency,
                          const std::string& userId, bool isOneTimeOffer, bool isSale) override {
        if (AnalyticManager* const manager = Manager()) {
            manager->LogPurchaseEvent(product, price, priceUSD, currency, userId, isOneTimeOffer, isSale);
        }
    }
};

class ChallengeAnalytics final : public IChallengeAnalytics {
public:
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) override {
        if (AnalyticManager* const manager = Manager()) {
            manager->LogEvent(eventName, parameterName, AnalyticValue(value));
        }
    }
};

class FirstTimeRounds final : public IRoundsCompleted {
public:
    // Without loaded saves the count is 0, the same answer as for a player who has completed no
    // round.
    int RoundsCompleted() const override {
        GameData* const saves = Container::Global().TryResolve<GameData>();
        return saves ? saves->GetProfileData<FTUE_AnalyticData>()->roundCompleted : 0;
    }
};

// The story's service is made by a later start-up job than analytics; until then there is no level to report.
class StoryAnalytics final : public IStoryAnalytics {
public:
    // An empty `Level` is returned when either the story's service or its user record is absent.
    // Past that check `story` cannot be null, because `user` was obtained from it.
    Level CurrentLevel() const override {
        StoryModeSystem* const story = Container::Global().TryResolve<StoryModeSystem>();
        const auto user = story ? story->userStoryModeModel() : nullptr;
        if (!user) {
            return {};
        }
        const StoryModeAnalytics& analytics = user->Analytics;
        // The level that was played: a completed level has already moved the ladder on.
        const int index = analytics.CurrentLevelIndex;
        // The bounds are tested with signed numbers, so that an index of -1 is not turned into a
        // huge unsigned one. With three ids, indices 0 to 2 pick a level, while -1 or 3 gives an
        // empty id. The category is then empty and the answers required are 0, but the index,
        // start time and counters are still reported as saved.
        const std::string levelId = index >= 0 && index < std::ssize(user->LevelInfoIds)
                                        ? user->LevelInfoIds[static_cast<std::size_t>(index)]
                                        : std::string();
        const auto info = levelId.empty() ? nullptr : story->GetStoryModeInfo(levelId);
        return {.index = index,
                .categoryId = info ? info->CategoryId : std::string(),
                .answersRequired = info ? story->GetTotalAnswersRequired(levelId) : 0,
                .startedAt = analytics.TimeSinceLevelStarted,
                .rerolls = analytics.NumOfRerolls,
                .completedTotal = analytics.LevelCompletedTotal,
                .completedToday = analytics.LevelCompletedToday};
    }
};

class TournamentAnalytics final : public ITournamentAnalytics {
public:
    // The service, its record and the tournament holding the match may each be absent, and all
    // three cases end in `nullopt`. Once a model is found, `tournaments` is known to be there, so
    // it is used below without another test.
    std::optional<Tournament> FindTournamentWhichContainMatch(const std::string& matchId) const override {
        TournamentSystem* const tournaments = System();
        const auto record = tournaments ? tournaments->Record() : nullptr;
        const TournamentModel* const model = record ? record->FindTournamentWhichContainMatch(matchId) : nullptr;
        if (!model) {
            return std::nullopt;
        }
        // The round number is the count of matches in the current tier, so with two match ids it
        // is 2. It is 0 when there is no current tier model.
        const TournamentTierModel* const tier = model->GetCurrentTierModel();
        Tournament found{.id = model->id,
                         .currentTier = model->currentTier,
                         .roundNumber = tier ? static_cast<int>(tier->matchIds.size()) : 0,
                         .roundsPlayedInTournament = model->numOfRoundPlayedInTournament};
        // The configuration is looked up by `tournamentConfigId`, not by the id of the player's
        // own tournament. If it is no longer there, the tournament is still returned, with its
        // progress but without configuration id, name or prize.
        if (const auto* const configured = tournaments->Config().Get(model->tournamentConfigId)) {
            found.configId = configured->id;
            found.name = configured->name;
            const auto tierIndex = static_cast<std::size_t>(model->currentTier);
            // Guards the read of `rewards`: with three rewards, tiers 0 to 2 have a prize, while
            // tier 3 or a negative one leaves it empty. The sign is tested on the original number,
            // since a negative tier cast to `size_t` becomes very large.
            if (model->currentTier >= 0 && tierIndex < configured->rewards.size()) {
                found.prize = configured->rewards[tierIndex].rewardId;
            }
        }
        return found;
    }
    int TournamentRoundPlayedInTotal() const override {
        TournamentSystem* const tournaments = System();
        return tournaments ? tournaments->Record()->TournamentRoundPlayedInTotal : 0;
    }
    // False also when there is no tournament service, so a caller cannot tell that from a tier
    // still being played.
    bool CheckTierCompleted(const std::string& tournamentId, int tier) const override {
        TournamentSystem* const tournaments = System();
        return tournaments && tournaments->CheckTierCompleted(tournamentId, tier);
    }
    bool CheckTournamentCompleted(const std::string& tournamentId) const override {
        TournamentSystem* const tournaments = System();
        return tournaments && tournaments->CheckTournamentCompleted(tournamentId);
    }

private:
    static TournamentSystem* System() { return Container::Global().TryResolve<TournamentSystem>(); }
};

} // namespace

// Can run before the services exist, since the adapters look them up only when called. The
// interfaces have to be bound before anything resolves them from the global container.
void BindAnalyticInterfaces() {
    Container& container = Container::Global();
    container.Bind<IPurchaseAnalytics>(std::make_shared<PurchaseAnalytics>());
    container.Bind<IChallengeAnalytics>(std::make_shared<ChallengeAnalytics>());
    container.Bind<IRoundsCompleted>(std::make_shared<FirstTimeRounds>());
    container.Bind<IStoryAnalytics>(std::make_shared<StoryAnalytics>());
    container.Bind<ITournamentAnalytics>(std::make_shared<TournamentAnalytics>());
}

} // namespace plinkary
