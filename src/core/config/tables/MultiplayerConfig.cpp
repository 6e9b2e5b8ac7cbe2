/*
 * Chooses between the table's version and one that a tester keeps in the preferences, and turns
 * the table's session time and rank list into usable values. The override is a switch and a text
 * stored under separate keys, and either setter saves at once.
 */
#include "core/config/tables/MultiplayerConfig.h"

#include "engine/storage/Preferences.h"
#include "foundation/text/Regex.h"

namespace plinkary {
namespace {

constexpr std::string_view OverrideEnabledKey = "override_version_enabled";
constexpr std::string_view OverrideVersionKey = "override_version";

} // namespace

std::string MultiplayerConfig::OverridableVersion() const {
    return IsOverrideVersionEnabled() ? GetOverrideVersion() : version;
}

bool MultiplayerConfig::IsOverrideVersionEnabled() {
    return Preferences::Get().GetInt(OverrideEnabledKey) == 1;
}

void MultiplayerConfig::SetEnableVersionOverride(bool enabled) {
    Preferences::Get().SetInt(OverrideEnabledKey, enabled ? 1 : 0);
    Preferences::Get().Save();
}

std::string MultiplayerConfig::GetOverrideVersion() const {
    // With no text stored this is the table's own version, so turning the switch on alone changes
    // nothing.
    return Preferences::Get().GetString(OverrideVersionKey, version);
}

void MultiplayerConfig::SetOverrideVersion(std::string_view overrideVersion) {
    Preferences::Get().SetString(OverrideVersionKey, overrideVersion);
    Preferences::Get().Save();
}

TimeSpan MultiplayerConfig::GetExpirySessionTime() const {
    // "2.06:30" gives two days, six and a half hours; "12:30" lacks the day part and gives one
    // day.
    static const Regex exactForm(R"(\A[0-9]+\.[0-9]{2}:[0-9]{2}\z)");
    const auto span = exactForm.IsMatch(expirySessionTime) ? TimeSpan::TryParse(expirySessionTime) : std::nullopt;
    return span.value_or(TimeSpan::FromDays(1));
}

std::string MultiplayerConfig::GetRankId(int roundsPlayed) const {
    // Going backwards, the first match is the highest rank reached: with ranks from 0, 10 and 50
    // rounds, 12 rounds stop at 10. This relies on the ascending order.
    for (auto rank = rankDefinition.rbegin(); rank != rankDefinition.rend(); ++rank) {
        if (rank->round <= roundsPlayed) {
            return rank->rankId;
        }
    }
    return std::string(RankDefination::MULTIPLAYER_RANK_DEFAULT);
}

} // namespace plinkary
