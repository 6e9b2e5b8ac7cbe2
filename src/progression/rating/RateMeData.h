#pragma once

#include "core/config/BaseDataTable.h"
#include "core/saves/IProfileData.h"

namespace plinkary {

/// When the game may ask for a rating, and where the store page is.
struct RateMeConfig final : BaseDataTable {
    PV_RECORD(RateMeConfig, (BaseDataTable), minGameWon, minSecondToShow, minSecondToShowAgain, androidURL, iosURL)

    int minGameWon = 1;
    /// After the last prompt, or the first start of a version.
    int minSecondToShow = 86400;
    /// After a "later".
    int minSecondToShowAgain = 1209600;
    std::string androidURL;
    std::string iosURL;
};

/// The player's answers to the rating prompt, and the counts that the prompt waits for.
class RateMeData final : public IProfileData {
public:
    enum class State { NotRateYet, HasRated, Dislike, NoRate, Later };

    PV_RECORD(RateMeData, (IProfileData), state, lastGameVersion, lastDay, numOfDays, gameWon, lastShowTime)

    /// A new version asks again: the state and the wait start over, the wins stay.
    void Reset();
    void UpdateDay();

    State state = State::NotRateYet;
    std::string lastGameVersion;
    /// "MM/dd/yyyy" on the game's clock.
    std::string lastDay;
    int numOfDays = 0;
    int gameWon = 0;
    /// Seconds since 1970 on the device's clock, at the last prompt or reset.
    std::int64_t lastShowTime = 0;
};
PV_ENUM(RateMeData::State, NotRateYet, HasRated, Dislike, NoRate, Later)

enum class RateMeInteraction { Later, Rate, Never };
PV_ENUM(RateMeInteraction, Later, Rate, Never)

} // namespace plinkary
