// The backend's list of matches, whose summaries other players wrote: the reply reader, the check that a summary is
// fit to merge, the merge rules, and what the result screens work out from it. The local player's id is "me".

#include "backend/requests/MatchReplies.h"
#include "backend/requests/ReplyReader.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/saves/SaveLayout.h"
#include "core/saves/SimpleCrypto.h"
#include "core/state/Locator.h"
#include "engine/Engine.h"
#include "foundation/Log.h"
#include "matches/sync/MergeRules.h"
#include "round/match/MatchData.h"
#include "round/match/RoundData.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace {

using namespace plinkary;

// Registers a GameData whose profile id is "me" with the Locator, so that code which asks there
// for the local player finds one without a save on disk.
struct Fixture {
    Engine engine;

    Fixture() {
        Log::SetConsoleThreshold(LogType::Exception);
        SaveLayout::Current().profileRecords = {SlotOf<UserProfile>("UserProfile")};
        const auto gameData = std::make_shared<GameData>(nullptr);
        gameData->ReplaceProfile(std::make_shared<ProfileData>());
        // The result is dereferenced at once, so the layout's slot and ReplaceProfile have to come
        // first.
        gameData->GetProfileData<UserProfile>()->profile->id = "me";
        Locator<GameData>::Set(gameData);
    }
};

// The results are thrown away, as only running the calculations matters. Each round pointer is
// dereferenced unchecked, so a summary goes through MergeRules::IsWellFormed before it comes here.
void Inspect(const MatchData& match) {
    static_cast<void>(match.GetUserPlayer());
    static_cast<void>(match.GetOpponentPlayer());
    static_cast<void>(match.isOver());
    static_cast<void>(match.GetResult());
    static_cast<void>(match.GetCurrentTurnPlayer());
    static_cast<void>(match.TotalRoundComplete());
    static_cast<void>(match.GetTotalAnswerScore());
    static_cast<void>(match.GetTotalWinScore());
    static_cast<void>(match.GetTotalPlayTime());
    for (const RoundPtr& round : match.rounds) {
        static_cast<void>(round->isOver());
        static_cast<void>(round->FindOpponent());
        static_cast<void>(round->GetWinScore());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Fixture fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto found = ReadReplyData<BC_FindMatchResponse>({reinterpret_cast<const char*>(data), size});
    // A reply that cannot be read still returns 0, which lets libFuzzer keep the input in its
    // corpus; -1 would bar it.
    if (!found) {
        return 0;
    }
    for (const BC_MatchData& fetched : found->results) {
        // The null test must stay first, since the summary is dereferenced below. One unfit match
        // is skipped and the rest of the list still runs.
        if (!fetched.summary || !MergeRules::IsWellFormed(fetched)) {
            continue;
        }
        const MatchData& cloud = *fetched.summary;
        Inspect(cloud);
        static_cast<void>(fetched.CreateCloudMatchData());
        // The clone serves as the other side of the merge, so no saved match is needed.
        static_cast<void>(MergeRules::Decide(*cloud.Clone(), cloud));
    }
    return 0;
}
