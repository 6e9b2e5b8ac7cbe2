/*
 * Builds the rows that show challenge events among the opponents, and hands reward claims on to
 * the event system. Each row pairs a view name with a tap callback and a set-up callback, both run
 * later by whoever holds the row. Announced events are added before running ones, and that is the
 * order of the returned list.
 */
#include "progression/challenges/views/ChallengeEventCells.h"

#include "progression/challenges/ChallengeEventSystem.h"
#include "progression/challenges/views/ChallengeEventInfoPopup.h"
#include "progression/challenges/views/ChallengeEventItemView.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

std::vector<OpponentSelectionCell> ChallengeEventCells::EventCells() {
    std::vector<OpponentSelectionCell> cells;
    const auto openInfo = [this](const ChallengeEventConfig& event) {
        // The event is captured by value, because the list it comes from is a temporary that is
        // gone once its loop ends.
        return Callback<>{this, [this, event] {
                              _uiManager->Show<ChallengeEventInfoPopup>(ChallengeEventInfoPopup::Parameters{event});
                          }};
    };
    for (const ChallengeEventConfig& event : _system->GetAnnouncementEventConfigs()) {
        // A banner needs the config alone; the player's record is asked for just in the rows of
        // running events.
        cells.push_back(
            {"ChallengeEventBannerItemView",
             openInfo(event),
             {this, [event](Node& view) { view.GetOrAddComponent<ChallengeEventBannerItemView>().Setup(event); }}});
    }
    for (const ChallengeEventConfig& event : _system->GetAvailableEventConfigs()) {
        // The record is read when the row is drawn, so a row shows the points of the moment.
        cells.push_back(
            {"ChallengeEventItemView", openInfo(event), {this, [this, event](Node& view) {
                                                             view.GetOrAddComponent<ChallengeEventItemView>().Setup(
                                                                 event, _system->GetUserData(event));
                                                         }}});
    }
    return cells;
}

std::vector<Reward> ChallengeEventCells::ClaimAvailableReward() {
    return _system->ClaimAvailableReward();
}

} // namespace plinkary
