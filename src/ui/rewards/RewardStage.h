#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Child.h"

namespace plinkary {

/// The reward dialog's choreography: how its parts come and go.
class RewardStage final : public Component {
public:
    struct Entrance {
        bool firstTime = false;
        bool withTitle = false;
        bool withWatchAd = false;
        /// The reward stands on the stage, and the buttons are about to follow.
        Callback<> onRewardShown;
    };

    void AnimationIn(const Entrance& entrance);
    /// Returns how long it takes.
    Seconds AnimationOut(bool exiting);
    void Stop();
    /// A small jolt of the big icon, unless one is under way.
    void BumpIcon();

private:
    void Awake() override;
    void AppendTitle();
    Tween ScaleIn(Node& part);
    std::vector<Handle<Node>> Parts() const;

    Child<Node> _background{this, "rewardBackground"};
    Child<Node> _title{this, "rewardTitle"};
    Child<Node> _bankRolls{this, "bankRolls"};
    Child<Node> _border{this, "border"};
    Child<Node> _icon{this, "rewardIcon"};
    Child<Node> _quantity{this, "quantity"};
    Child<Node> _sunburst{this, "sunburst"};
    Child<Node> _claim{this, "claim"};
    Child<Node> _watchAd{this, "watchAdSlot"};
    Child<Node> _body{this, "rewardBody"};

    Sequence _sequence;
    Tween _bubble;
};

} // namespace plinkary
