/*
 * Fills a player's row and animates the cells of a leaderboard list. A cell has one sequence, and
 * each phase begins with Restart, so that two phases never move the same parts together.
 * BeforeTransitionEnter sets the hidden look from which TransitionEnter builds the cell up.
 */
#include "menus/leaderboard/LeaderboardContentView.h"

#include "core/player/Profile.h"

namespace plinkary {

// Returns the member itself, so what a caller appends is what the next Restart kills.
Sequence& LeaderboardContentBase::Restart() {
    _sequenceInOut.Kill();
    _sequenceInOut = Sequence(this);
    return _sequenceInOut;
}

void LeaderboardContentView::Awake() {
    // onTap is looked up at the tap, which lets the screen set it after Awake.
    _button->onClick.Connect(this, [this] { onTap(); });
}

std::string LeaderboardContentView::ScoreText(std::int64_t score) {
    return std::to_string(std::max<std::int64_t>(score, 0));
}

void LeaderboardContentView::Set(const Profile& profile, const std::string& rank, std::int64_t score) {
    _avatarView->SetProfile(profile);
    _labelRank->SetText(rank);
    _labelName->SetText(profile.name);
    _labelScore->SetText(ScoreText(score));
}

void LeaderboardContentView::BeforeTransitionEnter() {
    Restart();
    // The exit fades the whole row to 0, so a reused cell would stay invisible without this.
    GetNode().SetAlpha(1);
    _avatarPanel->SetScale(0);
    GetNode().Set("reveal", 0);
    _content->SetAlpha(0);
    GetNode().Set("lineReveal", 0.4);
    _labelScore->GetNode().SetAlpha(0);
}

void LeaderboardContentView::TransitionEnter() {
    GetNode().SetAlpha(1);
    // The steps run one after another, 5 x 0.18 + 0.2 = 1.1 s in all, with the score last.
    Restart()
        .Append(Tween::Scale(this, _avatarPanel, 1, 0.18s).SetEase(Ease::OutBack))
        .Append(Tween::Property(this, GetNode(), "reveal", 1, 0.18s).SetEase(Ease::OutBack, 0.55f))
        .AppendInterval(0.2s)
        .Append(Tween::Fade(this, _content, 1, 0.18s))
        .Append(Tween::Property(this, GetNode(), "lineReveal", 1, 0.18s).SetEase(Ease::OutBack, 0.55f))
        .Append(Tween::Fade(this, _labelScore, 1, 0.18s));
}

void LeaderboardContentView::TransitionExit() {
    Restart()
        .Append(Tween::Fade(this, _content, 0, 0.18s))
        .AppendInterval(0.05s)
        .Append(Tween::Fade(this, GetNode(), 0, 0.18s));
}

void LeaderboardContentEmpty::BeforeTransitionEnter() {
    Restart();
    for (const Handle<Node>& point : _points) {
        point->SetScale(0);
    }
}

void LeaderboardContentEmpty::TransitionEnter() {
    const Sequence sequence = Restart().AppendInterval(0.2s);
    for (std::size_t index = 0; index < _points.size(); ++index) {
        // The dots follow each other by 0.1 s: the third has a delay of 0.2 s.
        sequence.Join(Tween::Scale(this, _points[index], 1, 0.2s).SetDelay(Seconds(0.1 * static_cast<double>(index))));
    }
}

void LeaderboardContentEmpty::TransitionExit() {
    const Sequence sequence = Restart().AppendInterval(0.2s);
    for (const Handle<Node>& point : _points) {
        sequence.Join(Tween::Scale(this, point, 0, 0.2s));
    }
}

} // namespace plinkary
