#pragma once

#include "core/config/BaseDataTable.h"
#include "foundation/time/DateTime.h"
#include "matches/bots/RandomRange.h"

#include <optional>

namespace plinkary {

class LocalizationSystem;

/// A repeating schedule: an announcement, an active phase and a long wait, then the same again.
/// Every answer is worked out from the clock when it is asked; a start that does not parse gives none.
struct TournamentTime {
    PV_RECORD(TournamentTime, (), announcementStartTime, announcementDuration, tournamentDuration, waitDuration)

    static constexpr std::string_view DATETIME_FORMAT = "yyyy-MM-ddTHH:mm:sszz";

    /// Null when the start does not parse or a cycle would take no time.
    std::optional<DateTime> GetAnnouncementStartTime() const;
    bool IsValid() const { return GetAnnouncementStartTime().has_value(); }
    DateTime GetActiveStartTime() const;
    DateTime GetEndTime() const;
    TimeSpan GetRepeatDuration() const;

    bool IsTournamentAvailable(DateTime now) const;
    bool IsTournamentActive(DateTime now) const;
    int GetTournamentCycle(DateTime now) const;
    float GetTournamentCycleInFloat(DateTime now) const;
    DateTime GetActualStartTime(DateTime now) const;
    DateTime GetActualEndTime(DateTime now) const;
    TimeSpan GetEndTimeRemaining(DateTime now) const;
    TimeSpan GetAnnouncementTimeRemaining(DateTime now) const;

    // The same at `TimeSystem::Now()`.
    bool IsTournamentAvailable() const;
    bool IsTournamentActive() const;
    int GetTournamentCycle() const;
    DateTime GetActualStartTime() const;
    DateTime GetActualEndTime() const;
    TimeSpan GetEndTimeRemaining() const;
    TimeSpan GetAnnouncementTimeRemaining() const;

    std::string announcementStartTime;
    int announcementDuration = 2;
    int tournamentDuration = 7;
    int waitDuration = 356;

private:
    int CycleDays() const { return announcementDuration + tournamentDuration + waitDuration; }
    int NearestCycle(DateTime now) const;
};

struct TournamentTierReward {
    PV_RECORD(TournamentTierReward, (), rewardId, quantity)

    std::string rewardId;
    int quantity = 0;
};

/// One configured tournament.
struct Tournament {
    PV_RECORD(Tournament, (), id, name, menuDescription, time, wordListTag, numOfRoundPerTier, rewards)

    /// The prize of the third tier, whose held quantity sets the bots' strength.
    static constexpr std::size_t FramePrizeIndex = 2;

    bool IsTournamentAvailable() const { return time.IsTournamentAvailable(); }
    bool IsTournamentActive() const { return time.IsTournamentActive(); }
    /// Whether it can be played at all with that many tiers: a schedule that parses, a prize for every tier and the
    /// frame, and at least one match a tier.
    bool IsPlayable(int numOfTiers) const;

    std::string id;
    std::string name;
    std::string menuDescription;
    TournamentTime time;
    std::string wordListTag;
    int numOfRoundPerTier = 3;
    std::vector<TournamentTierReward> rewards;
};

/// What the tournament popup says, and to whom.
struct TournamentPopupConfig {
    struct TournamentPopupTitle {
        PV_RECORD(TournamentPopupTitle, (), LowerBound, UpperBound, Title)

        /// A bound of -1 leaves that side open.
        bool IsInRange(int num) const {
            return (LowerBound == -1 || LowerBound <= num) && (UpperBound == -1 || num <= UpperBound);
        }

        int LowerBound = -1;
        int UpperBound = -1;
        std::string Title;
    };

    PV_RECORD(TournamentPopupConfig, (), NewTournamentEndDate, MinRankToShow, Titles, BodyTexts, ActionTexts)

    /// Empty when no range holds the day.
    std::string GetCorrectTitle(int currentDayOfTournament) const;
    /// A body and an action text drawn apart; an empty list gives an empty text.
    std::pair<std::string, std::string> GetRandomBodyAndTextCombination() const;

    int NewTournamentEndDate = 5;
    int MinRankToShow = 5;
    std::vector<TournamentPopupTitle> Titles;
    std::vector<std::string> BodyTexts;
    std::vector<std::string> ActionTexts;
};

/// The tournaments and their shared settings. Tournaments that cannot be played are left out of every answer.
struct TournamentConfig final : BaseDataTable {
    PV_RECORD(TournamentConfig, (BaseDataTable), items, tournamentDifficulties, botResponseTimeInMinute,
              NumOfTierPerTournament, unavailableCultures, EnablePowerup, notificationIcon, tournamentPopupConfig)

    /// Null for an unknown id, or one that cannot be played.
    const Tournament* Get(std::string_view id) const;
    bool IsTournamentAvailable(std::string_view configId) const;
    std::vector<const Tournament*> GetAvailableTournaments() const;
    const Tournament* GetCurrentActiveTournament() const;
    /// The one after the current active one in the list, round to the first; null while none is active.
    const Tournament* GetNextActiveTournament() const;
    int GetBotRandomResponseMinute() const { return botResponseTimeInMinute.Draw(); }
    /// The target by frame level, 1 being the first; 0.5 when the list is empty.
    float GetTargetWinRateByFrameLevel(int frameLevelNeedToCheck) const;
    /// False where the device's or the game's language is listed as having no tournaments.
    bool IsUserLanguageSystemAvailable(const LocalizationSystem& localization) const;
    /// The frames among the prizes of every tournament, in list order, repeats kept.
    std::vector<std::string> GetAllFrameRewardsFromTournaments() const;
    /// The configured tournaments that cannot be played, for the log.
    std::vector<std::string> UnplayableIds() const;

    std::vector<Tournament> items;
    std::vector<float> tournamentDifficulties;
    RandomRange botResponseTimeInMinute;
    int NumOfTierPerTournament = 3;
    std::vector<std::string> unavailableCultures;
    bool EnablePowerup = false;
    std::string notificationIcon;
    TournamentPopupConfig tournamentPopupConfig;
};

} // namespace plinkary
