#pragma once

#include "content/images/ImageLoader.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

class IPlayerDirectory;
class PVGameDatabase;
struct Profile;

struct VersusGameAnnouncementArgument {
    std::string topicId;
    /// The id of the player who chose the topic.
    std::string onwerTopicId;
    int roundNumber = 0;
};

/// Shows for a moment whose topic a round is played in.
class VersusGameAnnouncement : public AnimatedScreen {
public:
    void OnShow(const Param& param) override;
    void OnBack() override {}

private:
    void SetupTopic(const std::string& topicId);
    void SetupOwner(const std::string& userId);
    void ShowOwner(const Profile& owner);
    void SetupRound(int roundNumber);

    Inject<IPlayerDirectory> _players{this};
    Inject<PVGameDatabase> _database{this};

    Child<Image> _iconTopic{this, "topicIcon"};
    Child<Label> _nameTopic{this, "topicName"};
    Child<Label> _nameOwner{this, "ownerName"};
    Child<ImageLoader> _avatarOwner{this, "ownerAvatar"};
    Child<Label> _roundLabel{this, "roundNumber"};
};

/// The first round, for the player who chose the topic.
class CreatingVersusGameAnnouncement final : public VersusGameAnnouncement {};

/// The first round, for their opponent.
class JoiningVersusGameAnnouncement final : public VersusGameAnnouncement {};

/// Every later round.
class NewRoundVersusGameAnnouncement final : public VersusGameAnnouncement {};

} // namespace plinkary
