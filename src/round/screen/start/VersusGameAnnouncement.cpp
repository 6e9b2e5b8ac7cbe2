/*
 * Fills an announcement with a topic, its owner and the round number, and hides it after a time
 * read from the node. The topic and the round are set at once, while the owner's name and avatar
 * wait for a profile from the player directory.
 */
#include "round/screen/start/VersusGameAnnouncement.h"

#include "TranslationKeys/Menu.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "core/player/Profile.h"
#include "foundation/text/Strings.h"
#include "round/categories/CategoryDB.h"
#include "round/screen/IPlayerDirectory.h"

namespace plinkary {

void VersusGameAnnouncement::OnShow(const Param& param) {
    // First, so that the round starts whatever becomes of the rest.
    After(Seconds(GetNode().Get<double>("appearTime")), [this] { Hide(); });

    const auto& argument = Require<VersusGameAnnouncementArgument>(param);
    SetupTopic(argument.topicId);
    SetupOwner(argument.onwerTopicId);
    SetupRound(argument.roundNumber);
}

void VersusGameAnnouncement::SetupTopic(const std::string& topicId) {
    // An unknown topic leaves the name and icon untouched, and the owner and round are still set
    // up.
    if (const TopicPtr topic = _database->Get<CategoryDB>()->GetTopic(topicId)) {
        _nameTopic->SetText(topic->Name());
        _iconTopic->SetSource(topic->icon);
    }
}

void VersusGameAnnouncement::SetupOwner(const std::string& userId) {
    // Without a directory or an id there is no request, so ShowOwner is not called.
    if (_players && !userId.empty()) {
        _players->RequestProfile(userId, {this, &VersusGameAnnouncement::ShowOwner});
    }
}

void VersusGameAnnouncement::ShowOwner(const Profile& owner) {
    _nameOwner->SetText(owner.GetDisplayName());
    // The name shows even when the profile has no avatar.
    if (!owner.avatar.empty()) {
        _avatarOwner->Load(owner.avatar);
    }
}

void VersusGameAnnouncement::SetupRound(int roundNumber) {
    _roundLabel->SetText(ToUpper(_loc->GetString(TranslationKeys::Menu::round_number, roundNumber)));
}

} // namespace plinkary
