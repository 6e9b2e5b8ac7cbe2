#pragma once

#include "backend/players/LocalCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "menus/avatars/ProfileAvatarView.h"
#include "menus/profile/GroupBlock.h"

namespace plinkary {

class LocalizationSystem;
class PVGameDatabase;
class UserInfoManager;

/// What a profile screen asks its view to show.
struct ProfileViewArgument {
    /// The local player's own profile: the taller picture area.
    bool isDisplayFriendCode = false;
    /// Shows the challenge button, and hides the avatar pickers.
    bool isDisplayChallenge = false;
    UserInfoPtr userInfo;
    Callback<> OnChallenge;
    Callback<const std::string&> OnOpenOtherProfile;

    std::shared_ptr<Profile> profile() const { return userInfo ? userInfo->profile : nullptr; }
    std::shared_ptr<Statistic> statistic() const { return userInfo ? userInfo->statistic : nullptr; }
};

/// The body of both profile screens: the name, the avatar with its pickers, an optional challenge button and the
/// statistics, whose cards come in as the player scrolls to them.
class ProfileView final : public Component {
public:
    void Setup(ProfileViewArgument argument);
    /// The opening; the screens wait for it in their entrance.
    Routine Enter();
    void OnClickChallenge();
    /// After `Setup`, for a player who may no longer be challenged.
    void SetChallengeShown(bool shown) { _btnChallenge->SetActive(shown); }
    void ClosePickers();
    ProfileAvatarView& AvatarBlock() const { return *_profileAvatarView; }
    /// The top and the bottom of the scrolled area, upwards from the bottom of the canvas.
    std::pair<float, float> VisibleBand() const;
    /// Of the player shown, none before the first `Setup`.
    const ProfileViewArgument& Argument() const { return _argument; }

    /// The pause between the cards of the first screenful.
    Seconds deplayPerGroupEnter = 0.12s;

private:
    void Awake() override;
    void ResetContent();
    Routine Reveal();
    void SetupStatistics(const Statistic& statistic);
    void SetupTopic(const Statistic& statistic);
    void SetupOpponents(const Statistic& statistic);
    void SetupOpponent(StatBlockView& block, const std::string& id);
    void OnPickerStarted();
    void OnPickerClosed();
    std::vector<GroupBlock*> Groups() const;

    Inject<LocalizationSystem> _localization{this};
    Inject<PVGameDatabase> _database{this};
    Inject<UserInfoManager> _userInfoManager{this};

    Child<Label> _txtHeaderProfile{this, "frameTitle"};
    Child<Button> _btnChallenge{this, "btnChallenge"};
    Child<Node> _picture{this, "picture"};
    Child<ProfileAvatarView> _profileAvatarView{this, "profileAvatar"};
    Child<ScrollArea> _mainScroll{this, "mainScroll"};

    Child<GroupBlock> _blockPerformance{this, "blockPerformance"};
    Child<GroupBlock> _blockAnswers{this, "blockAnswers"};
    Child<GroupBlock> _blockTopics{this, "blockTopics"};
    Child<GroupBlock> _blockOpponents{this, "blockOpponents"};
    Child<StatBlockView> _matchesWon{this, "matchesWon"};
    Child<StatBlockView> _wins{this, "wins"};
    Child<StatBlockView> _commonAnswers{this, "commonAnswers"};
    Child<StatBlockView> _unCommonAnswers{this, "unCommonAnswers"};
    Child<StatBlockView> _rateAnswers{this, "rateAnswers"};
    Child<StatBlockView> _bestTopic{this, "bestTopic"};
    Child<StatBlockView> _worstTopic{this, "worstTopic"};
    Child<StatBlockView> _bestOpponent{this, "bestOpponent"};
    Child<StatBlockView> _worstOpponent{this, "worstOpponent"};

    ProfileViewArgument _argument;
    /// Counts the set-ups, so that a late answer about an earlier player is dropped.
    int _setupCount = 0;
    RoutineHandle _enterTrigger;
    bool _isEntering = false;
    bool _entered = false;
    Tween _scrollTween;
};

} // namespace plinkary
