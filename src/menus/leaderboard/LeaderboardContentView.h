#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/avatars/AvatarView.h"

namespace plinkary {

/// A cell of a leaderboard list, which the screens reveal and hide row by row.
class LeaderboardContentBase : public Component {
public:
    virtual void BeforeTransitionEnter() {}
    virtual void TransitionEnter() {}
    virtual void TransitionExit() {}

protected:
    /// Starting a new one stops the one before, so a second entrance starts from the present look.
    Sequence& Restart();

private:
    Sequence _sequenceInOut;
};

/// One player's row: rank, avatar, name and score. The local player's row is coloured apart.
class LeaderboardContentView final : public LeaderboardContentBase {
public:
    void Set(const Profile& profile, const std::string& rank, std::int64_t score);
    void SetupMineRank() { GetNode().Set("mine", true); }
    void SetupOtherRank() { GetNode().Set("mine", false); }
    /// The score as shown: a whole number, and never below 0.
    static std::string ScoreText(std::int64_t score);

    void BeforeTransitionEnter() override;
    void TransitionEnter() override;
    void TransitionExit() override;

    Callback<> onTap;

private:
    void Awake() override;

    Child<Button> _button{this, "."};
    Child<Label> _labelRank{this, "labelRank"};
    Child<Label> _labelName{this, "labelName"};
    Child<Label> _labelScore{this, "labelScore"};
    Child<AvatarView> _avatarView{this, "rowAvatar"};
    Child<Node> _content{this, "rowContent"};
    Child<Node> _avatarPanel{this, "avatarPanel"};
};

/// The gap between the player's own row and the others: a row of dots.
class LeaderboardContentEmpty final : public LeaderboardContentBase {
public:
    void BeforeTransitionEnter() override;
    void TransitionEnter() override;
    void TransitionExit() override;

private:
    ChildList<Node> _points{this, "point"};
};

} // namespace plinkary
