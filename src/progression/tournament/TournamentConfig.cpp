/*
 * Turns a tournament's configured dates into phases of a repeating calendar and selects the
 * entries of the table that can be played. The start text is parsed to an instant, and whole days
 * are added for the announcement and for play. Dividing the elapsed time by the repeat duration
 * then gives the cycle, and the remainder gives the phase. The methods that take a time do the
 * arithmetic; their twins without one pass in the current time. Lookups return pointers into the
 * items, which hold only while that list is unchanged.
 */
#include "progression/tournament/TournamentConfig.h"

#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/inventory/ItemTables.h"
#include "core/time/TimeSystem.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "foundation/Random.h"

#include <charconv>
#include <cmath>

namespace plinkary {
namespace {

// Succeeds only when all the characters asked for are used: "07" gives 7, while "1a" stops early
// and gives none. The range is not checked here, so the caller verifies the length first, as
// ParseStart does.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    const char* const first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + count, value);
    return error == std::errc{} && end == first + count ? std::optional(value) : std::nullopt;
}

// "2026-03-01T00:00:00+02". The offset makes it an instant; it is then read on the clock that `Now` follows.
std::optional<DateTime> ParseStart(std::string_view text) {
    if (text.size() != 22 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || (text[19] != '+' && text[19] != '-')) {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    const auto offset = Digits(text, 20, 2);
    if (!year || !month || !day || !hour || !minute || !second || !offset || *offset > 14) {
        return std::nullopt;
    }
    try {
        const DateTime local(*year, *month, *day, *hour, *minute, *second, DateTimeKind::Utc);
        // With +02, midnight on 1 March 2026 becomes 22:00 UTC on 28 February.
        const DateTime utc = local - TimeSpan::FromHours(text[19] == '+' ? *offset : -*offset);
        const bool deviceTime = Preferences::Get().GetInt(TimeSystem::KEY_USE_DEVICE_TIME) == 1;
        return (deviceTime ? utc.ToLocalTime() : utc).WithKind(DateTimeKind::Unspecified);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

TimeSpan Days(std::int64_t days) {
    return TimeSpan::FromTicks(days * TimeSpan::TicksPerDay);
}

bool IsFrame(std::string_view itemId) {
    const PVGameDatabase* const database = PVGameDatabase::Instance();
    const auto item = database ? database->Get<VirtualGoods>()->Get(itemId) : nullptr;
    return item && item->HasTag(ItemTagCode::Frame);
}

} // namespace

std::optional<DateTime> TournamentTime::GetAnnouncementStartTime() const {
    // Unusable durations are treated like an unreadable start, so one empty result stands for
    // both.
    if (announcementDuration < 0 || tournamentDuration <= 0 || waitDuration < 0) {
        return std::nullopt;
    }
    return ParseStart(announcementStartTime);
}

DateTime TournamentTime::GetActiveStartTime() const {
    return GetAnnouncementStartTime().value_or(DateTime::MaxValue()) + Days(announcementDuration);
}

DateTime TournamentTime::GetEndTime() const {
    return GetActiveStartTime() + Days(tournamentDuration);
}

TimeSpan TournamentTime::GetRepeatDuration() const {
    return Days(CycleDays());
}

bool TournamentTime::IsTournamentAvailable(DateTime now) const {
    const auto start = GetAnnouncementStartTime();
    if (!start) {
        return false;
    }
    // The time within the cycle decides. With 2 days of announcement, 5 of play and a repeat of
    // 10, day 13 has phase 3, below 7, and is available; day 18 has phase 8 and is not. An hour
    // before the first start the remainder is negative and is refused.
    const std::int64_t phase = (now - *start).Ticks() % GetRepeatDuration().Ticks();
    return phase >= 0 && phase < Days(announcementDuration + tournamentDuration).Ticks();
}

bool TournamentTime::IsTournamentActive(DateTime now) const {
    // This also turns away an entry without a start, for which GetActiveStartTime has no real
    // date.
    if (!IsTournamentAvailable(now)) {
        return false;
    }
    // The phase is now measured from the start of play. In the same example day 13 gives 1, below
    // 5, and is active; day 11 gives 9 and is still in the announcement.
    const std::int64_t phase = (now - GetActiveStartTime()).Ticks() % GetRepeatDuration().Ticks();
    return phase >= 0 && phase < Days(tournamentDuration).Ticks();
}

int TournamentTime::GetTournamentCycle(DateTime now) const {
    const auto start = GetAnnouncementStartTime();
    // The division drops the fraction, so the first cycle is 0, and day 13 of a 10-day repeat lies
    // in cycle 1.
    return start ? static_cast<int>((now - *start).Ticks() / GetRepeatDuration().Ticks()) : 0;
}

float TournamentTime::GetTournamentCycleInFloat(DateTime now) const {
    const auto start = GetAnnouncementStartTime();
    return start ? static_cast<float>((now - *start).Ticks()) / static_cast<float>(GetRepeatDuration().Ticks()) : 0;
}

// While it is available, the cycle under way; rounding would give the next one's dates when the announcement and the
// active phase take more than half a cycle.
int TournamentTime::NearestCycle(DateTime now) const {
    if (IsTournamentAvailable(now)) {
        return GetTournamentCycle(now);
    }
    // Between runs the nearer cycle is taken: day 8 of a 10-day repeat gives 0.8, so the dates are
    // already those of cycle 1.
    return static_cast<int>(std::round(static_cast<double>(GetTournamentCycleInFloat(now))));
}

DateTime TournamentTime::GetActualStartTime(DateTime now) const {
    // This is the start of play, not of the announcement. The cast precedes the product so that it
    // is calculated in 64 bits.
    return GetActiveStartTime() + Days(static_cast<std::int64_t>(NearestCycle(now)) * CycleDays());
}

DateTime TournamentTime::GetActualEndTime(DateTime now) const {
    return GetEndTime() + Days(static_cast<std::int64_t>(NearestCycle(now)) * CycleDays());
}

TimeSpan TournamentTime::GetEndTimeRemaining(DateTime now) const {
    if (!IsTournamentActive(now)) {
        return {};
    }
    // On day 13 of the example, play ends on day 7 + 10, so 4 days remain.
    return GetEndTime() + Days(static_cast<std::int64_t>(CycleDays()) * GetTournamentCycle(now)) - now;
}

// Counts down to the start of play: 1 day on day 11 of the example. A tournament is also available
// during play, when the result is negative.
TimeSpan TournamentTime::GetAnnouncementTimeRemaining(DateTime now) const {
    if (!IsTournamentAvailable(now)) {
        return {};
    }
    return GetActiveStartTime() + Days(static_cast<std::int64_t>(CycleDays()) * GetTournamentCycle(now)) - now;
}

// The overloads without a time read the clock once and pass it on, so that one answer rests on a
// single moment.
bool TournamentTime::IsTournamentAvailable() const {
    return IsTournamentAvailable(TimeSystem::Now());
}
bool TournamentTime::IsTournamentActive() const {
    return IsTournamentActive(TimeSystem::Now());
}
int TournamentTime::GetTournamentCycle() const {
    return GetTournamentCycle(TimeSystem::Now());
}
DateTime TournamentTime::GetActualStartTime() const {
    return GetActualStartTime(TimeSystem::Now());
}
DateTime TournamentTime::GetActualEndTime() const {
    return GetActualEndTime(TimeSystem::Now());
}
TimeSpan TournamentTime::GetEndTimeRemaining() const {
    return GetEndTimeRemaining(TimeSystem::Now());
}
TimeSpan TournamentTime::GetAnnouncementTimeRemaining() const {
    return GetAnnouncementTimeRemaining(TimeSystem::Now());
}

bool Tournament::IsPlayable(int numOfTiers) const {
    // The rewards must reach both FramePrizeIndex and the last tier: if the index were 4 and the
    // tiers 3, it would take 5 rewards.
    return !id.empty() && time.IsValid() && numOfRoundPerTier > 0 &&
           rewards.size() >= std::max<std::size_t>(FramePrizeIndex + 1, static_cast<std::size_t>(numOfTiers));
}

std::string TournamentPopupConfig::GetCorrectTitle(int currentDayOfTournament) const {
    // Where ranges overlap, the first that holds the day wins; a day outside them all gets an
    // empty title.
    const auto title = std::ranges::find_if(
        Titles, [&](const TournamentPopupTitle& entry) { return entry.IsInRange(currentDayOfTournament); });
    return title == Titles.end() ? "" : title->Title;
}

std::pair<std::string, std::string> TournamentPopupConfig::GetRandomBodyAndTextCombination() const {
    const auto draw = [](const std::vector<std::string>& texts) {
        // An empty list yields an empty text without asking for a random index.
        return texts.empty() ? std::string() : texts[Random::Index(texts.size())];
    };
    return {draw(BodyTexts), draw(ActionTexts)};
}

const Tournament* TournamentConfig::Get(std::string_view id) const {
    // Where ids repeat, the first entry decides: if it is not playable the result is null, even if
    // a later one is.
    const auto item = std::ranges::find(items, id, &Tournament::id);
    return item != items.end() && item->IsPlayable(NumOfTierPerTournament) ? &*item : nullptr;
}

bool TournamentConfig::IsTournamentAvailable(std::string_view configId) const {
    const Tournament* const tournament = Get(configId);
    return tournament && tournament->IsTournamentAvailable();
}

std::vector<const Tournament*> TournamentConfig::GetAvailableTournaments() const {
    std::vector<const Tournament*> available;
    for (const Tournament& item : items) {
        if (item.IsPlayable(NumOfTierPerTournament) && item.IsTournamentAvailable()) {
            available.push_back(&item);
        }
    }
    return available;
}

const Tournament* TournamentConfig::GetCurrentActiveTournament() const {
    const auto active = std::ranges::find_if(items, [&](const Tournament& item) {
        return item.IsPlayable(NumOfTierPerTournament) && item.IsTournamentActive();
    });
    return active == items.end() ? nullptr : &*active;
}

const Tournament* TournamentConfig::GetNextActiveTournament() const {
    const Tournament* const active = GetCurrentActiveTournament();
    if (!active) {
        return nullptr;
    }
    // The search follows the order of the table and wraps around, without looking at dates. With 3
    // items and index 2 it tries 0, 1 and then 2 itself, so a sole playable tournament follows
    // itself.
    const std::size_t index = static_cast<std::size_t>(active - items.data());
    for (std::size_t step = 1; step <= items.size(); ++step) {
        const Tournament& next = items[(index + step) % items.size()];
        if (next.IsPlayable(NumOfTierPerTournament)) {
            return &next;
        }
    }
    return active;
}

float TournamentConfig::GetTargetWinRateByFrameLevel(int frameLevelNeedToCheck) const {
    if (tournamentDifficulties.empty()) {
        return 0.5f;
    }
    const int last = static_cast<int>(tournamentDifficulties.size()) - 1;
    // Level 1 uses the first entry, and levels outside the table use the nearest end: with 3
    // entries, level 0 gives the first and level 7 the third.
    return tournamentDifficulties[static_cast<std::size_t>(std::clamp(frameLevelNeedToCheck - 1, 0, last))];
}

bool TournamentConfig::IsUserLanguageSystemAvailable(const LocalizationSystem& localization) const {
    const auto listed = [&](SystemLanguage language) {
        return std::ranges::find(unavailableCultures, LanguageName(language)) != unavailableCultures.end();
    };
    return !listed(Device::Get().systemLanguage) && !listed(localization.currentLanguage);
}

// Entries that are not playable are included, and repeated ids are kept. Without a database
// IsFrame finds no item, so the list is empty.
std::vector<std::string> TournamentConfig::GetAllFrameRewardsFromTournaments() const {
    std::vector<std::string> frames;
    for (const Tournament& item : items) {
        for (const TournamentTierReward& reward : item.rewards) {
            if (IsFrame(reward.rewardId)) {
                frames.push_back(reward.rewardId);
            }
        }
    }
    return frames;
}

std::vector<std::string> TournamentConfig::UnplayableIds() const {
    std::vector<std::string> ids;
    for (const Tournament& item : items) {
        if (!item.IsPlayable(NumOfTierPerTournament)) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

} // namespace plinkary
