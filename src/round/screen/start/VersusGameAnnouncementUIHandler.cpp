/*
 * Puts an announcement dialog in front of a round of a topic match and starts the round when that
 * dialog hides. Both entry points choose a topic id and pass it to `ShowDialog`, which packs the
 * match data into one argument; that argument also decides the type of dialog. `PreStartGame`
 * answers whether it has taken over the start: on false no dialog was shown and no start was
 * arranged.
 */
#include "round/screen/start/VersusGameAnnouncementUIHandler.h"

#include "core/config/PVGameDatabase.h"
#include "core/player/Profile.h"
#include "round/categories/CategoryDB.h"
#include "round/match/LocalPlayer.h"
#include "round/match/MatchData.h"
#include "round/screen/CoreGameUI.h"
#include "round/screen/start/VersusGameAnnouncement.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

// The round number is tested first, so from round 2 on it no longer matters who owns the topic.
std::string_view VariantFor(const VersusGameAnnouncementArgument& argument) {
    if (argument.roundNumber >= 2) {
        return TypeName<NewRoundVersusGameAnnouncement>();
    }
    return argument.onwerTopicId == LocalPlayerId() ? TypeName<CreatingVersusGameAnnouncement>()
                                                    : TypeName<JoiningVersusGameAnnouncement>();
}

} // namespace

bool VersusGameAnnouncementUIHandler::PreStartGame() {
    const MatchData& match = _coreGameUI->Match();
    if (match.topicId.empty()) {
        return false;
    }
    const auto categories = _database->Get<CategoryDB>();
    const CategoryPtr category = categories->GetCategoryById(match.LastRound()->categoryId);
    // The category's topic takes precedence; the match's own id stands in when the category is
    // unknown or names no topic.
    const std::string& topicId = category && !category->topic.empty() ? category->topic : match.topicId;
    if (!categories->GetTopic(topicId)) {
        return false;
    }
    ShowDialog(match, topicId);
    return true;
}

void VersusGameAnnouncementUIHandler::ShowAnnouncementDialog(const MatchData& match) {
    const RoundPtr round = match.LastRound();
    ShowDialog(match, round->topicId.empty() ? match.topicId : round->topicId);
}

void VersusGameAnnouncementUIHandler::ShowDialog(const MatchData& match, const std::string& topicId) {
    const auto owner = match.OwnerTopic();
    const VersusGameAnnouncementArgument argument{
        .topicId = topicId,
        .onwerTopicId = owner ? owner->id : "",
        .roundNumber = static_cast<int>(match.rounds.size()),
    };
    _uiManager->Show(VariantFor(argument), argument)->AddEventOnHide({_coreGameUI.Get(), &CoreGameUI::StartRound});
}

} // namespace plinkary
