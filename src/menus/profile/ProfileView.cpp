/*
 * Fills the body of a profile from a `ProfileViewArgument` and brings its cards in. A setup resets
 * the cards, writes the header and avatar, and gives each statistic to a block through a handler;
 * the opponents' records are requested and arrive later. `Enter` resets once more, reveals the
 * `setupDisplay` cards in turn and then starts the rest, which wait for the scroll. `_entered` and
 * `_isEntering` together decide whether a setup has to start the cards itself.
 */
#include "menus/profile/ProfileView.h"

#include "TranslationKeys/Menu.h"
#include "backend/players/UserInfoManager.h"
#include "content/localization/LocalizationSystem.h"
#include "core/config/PVGameDatabase.h"
#include "foundation/Log.h"
#include "round/categories/CategoryDB.h"
#include "round/statistics/Statistic.h"

namespace plinkary {

void ProfileView::Awake() {
    _btnChallenge->onClick.Connect(this, &ProfileView::OnClickChallenge);
    for (GroupBlock* const group : Groups()) {
        // A card without this link gives up its wait at once and never fades in.
        group->profileView = this;
        _mainScroll->onScroll.Connect(group, &GroupBlock::OnScrollChangeValue);
    }
    ProfileAvatarView& avatar = *_profileAvatarView;
    for (Signal<>* const started :
         {&avatar.ImagePickerOpenStarted, &avatar.FramePickerStarted, &avatar.BadgePickerStarted}) {
        started->Connect(this, &ProfileView::OnPickerStarted);
    }
    for (Signal<>* const closed : {&avatar.ImagePickerClosed, &avatar.FramePickerClosed, &avatar.BadgePickerClosed}) {
        closed->Connect(this, &ProfileView::OnPickerClosed);
    }
}

std::vector<GroupBlock*> ProfileView::Groups() const {
    return {_blockPerformance.Get(), _blockAnswers.Get(), _blockTopics.Get(), _blockOpponents.Get()};
}

void ProfileView::ResetContent() {
    // A tween still running would pull the list away from the start again.
    _scrollTween.Kill();
    _mainScroll->ScrollToStart();
    for (GroupBlock* const group : Groups()) {
        group->Setup();
    }
}

void ProfileView::Setup(ProfileViewArgument argument) {
    _argument = std::move(argument);
    // Raised even when no profile follows, so that answers about the player shown before are
    // dropped in that case too.
    ++_setupCount;
    ResetContent();
    const std::shared_ptr<Profile> profile = _argument.profile();
    if (!profile) {
        return;
    }
    const std::string who = _localization->GetString(TranslationKeys::Menu::player_profile_header,
                                                     profile->GetDisplayName(Profile::NameMaxLen));
    _txtHeaderProfile->SetText(_localization->GetString(TranslationKeys::Menu::profile_header, who));

    _btnChallenge->SetActive(false);
    _profileAvatarView->SetProfile(profile, _argument.isDisplayChallenge);
    _btnChallenge->SetActive(_argument.isDisplayChallenge);
    GetNode().Set("pictureHeight",
                  GetNode().Get<double>(_argument.isDisplayFriendCode ? "heightFriendCode" : "heightChallage"));
    // A record with a profile must carry a statistic as well, since the pointer is dereferenced
    // here.
    SetupStatistics(*_argument.statistic());
    // A screen set up again after its entrance shows the cards at once.
    if (_entered && !_isEntering) {
        for (GroupBlock* const group : Groups()) {
            // Skips the cards that `SetVisible(false)` has switched off. Those started still
            // follow their own rule: without `setupDisplay` they wait until they lie in the
            // visible band.
            if (group->GetNode().IsActiveSelf()) {
                group->StartCoroutine(group->Enter());
            }
        }
    }
}

void ProfileView::SetupStatistics(const Statistic& statistic) {
    _matchesWon->Setup(std::make_shared<AmountHandler>(statistic.wins));
    _wins->Setup(std::make_shared<RatioHandler>(statistic.GetWinRatio()));
    _commonAnswers->Setup(std::make_shared<AmountHandler>(statistic.commonAnswers));
    _unCommonAnswers->Setup(std::make_shared<AmountHandler>(statistic.unCommonAnswers));
    _rateAnswers->Setup(std::make_shared<AmountHandler>(statistic.rareAnswers));
    SetupTopic(statistic);
    SetupOpponents(statistic);
}

void ProfileView::SetupTopic(const Statistic& statistic) {
    _blockTopics->SetVisible(!statistic.bestTopic.empty());
    if (statistic.bestTopic.empty()) {
        return;
    }
    const auto categoryDb = _database->Get<CategoryDB>();
    const auto found = std::ranges::find_if(
        categoryDb->categories, [&](const CategoryPtr& category) { return category->id == statistic.bestTopic; });
    if (found == categoryDb->categories.end()) {
        _bestTopic->Setup(nullptr);
    } else {
        TopicPtr topic = categoryDb->GetTopic((*found)->topic);
        // A category whose topic is not found borrows the "Food" topic, so that the block still
        // has a picture to show.
        _bestTopic->Setup(std::make_shared<TopicBlockHandler>(*found, topic ? topic : categoryDb->GetTopic("Food")));
    }
    const int played = statistic.wins + statistic.losses + statistic.draws;
    // `_worstTopic` shows the average score per match: a total of 120 over 2 wins, 1 loss and 1
    // draw gives 120 / 4 = 30. With no matches played it shows 0 instead of dividing by zero.
    _worstTopic->Setup(std::make_shared<AmountHandler>(played == 0 ? 0 : statistic.totalScore / played));
}

void ProfileView::SetupOpponents(const Statistic& statistic) {
    // A null id counts as an empty one.
    const std::string best = statistic.bestOpponent.value_or("");
    const std::string worstId = statistic.worstOpponent.value_or("");
    // The card needs two different opponents. If "a7" is both best and worst, the worst is blanked
    // and the whole card is hidden.
    const std::string worst = best == worstId ? "" : worstId;
    const bool visible = !best.empty() && !worst.empty();
    _blockOpponents->SetVisible(visible);
    if (!visible) {
        Log::Warning("Best Opponent: " + best);
        // Logs the id as received, not the blanked one, so that a duplicate can be told from a
        // missing opponent.
        Log::Warning("Worst Opponent: " + worstId);
        return;
    }
    SetupOpponent(*_bestOpponent, best);
    SetupOpponent(*_worstOpponent, worst);
}

void ProfileView::SetupOpponent(StatBlockView& block, const std::string& id) {
    // Both callbacks carry the number of the setup that asked. If setup 3 sends the request and
    // setup 4 begins before the answer, 3 no longer equals 4 and the answer is ignored.
    const int setup = _setupCount;
    const auto onFailed = [this, id, setup](const std::string&) {
        if (setup == _setupCount) {
            Log::Warning("On Setup Opponent Failed: " + id);
            // One opponent that cannot be found hides the card for both.
            _blockOpponents->SetVisible(false);
        }
    };
    if (id.empty()) {
        onFailed("");
        return;
    }
    // Stands in until the answer comes; otherwise the block would go on showing, and opening, the
    // opponent from an earlier setup.
    block.Setup(std::make_shared<OpponentBlockHandler>());
    const Handle<StatBlockView> target = &block;
    const auto onFound = [this, target, setup](const UserInfoPtr& userInfo) {
        // Answers about the player shown before are stale; the view itself drops them when it goes.
        if (setup == _setupCount && target) {
            target->Setup(std::make_shared<OpponentBlockHandler>(userInfo, _argument.OnOpenOtherProfile));
        }
    };
    _userInfoManager->RequestUserInfo(id, {this, onFound}, {this, onFailed});
}

Routine ProfileView::Enter() {
    // Needed although `Setup` has reset already: on a view that has entered before, `Setup` starts
    // the cards itself, and they would be under way before this entrance begins.
    ResetContent();
    _isEntering = true;
    _enterTrigger = StartCoroutine(Reveal());
    // Waits until the first cards have been started and the pauses are over, not until their fades
    // and gauges have finished.
    co_await _enterTrigger;
    _isEntering = false;
    _entered = true;
    // The remaining cards each wait in a coroutine of their own, so a card far down the list does
    // not hold up the screen's transition.
    for (GroupBlock* const group : Groups()) {
        if (!group->IsSetupDisplay() && group->GetNode().IsActiveInHierarchy()) {
            group->StartCoroutine(group->Enter());
        }
    }
}

Routine ProfileView::Reveal() {
    Log::Info("OnEnterTrigger");
    for (GroupBlock* const group : Groups()) {
        if (!group->IsSetupDisplay()) {
            continue;
        }
        group->StartCoroutine(group->Enter());
        // With 0.12 s and three such cards, they start at 0, 0.12 and 0.24 s, and the routine ends
        // at 0.36 s.
        if (deplayPerGroupEnter > Seconds{}) {
            co_await WaitForSeconds(deplayPerGroupEnter);
        }
    }
}

std::pair<float, float> ProfileView::VisibleBand() const {
    const Node& scroll = _mainScroll->GetNode();
    const float centre = scroll.WorldPosition().y;
    const float half = scroll.Size().y / 2;
    // The top comes first and is the larger number: a centre at 600 and a height of 800 give
    // {1000, 200}.
    return {centre + half, centre - half};
}

void ProfileView::OnClickChallenge() {
    _argument.OnChallenge();
}

void ProfileView::ClosePickers() {
    _profileAvatarView->ClosePickers();
}

void ProfileView::OnPickerStarted() {
    // Locked while a picker is open, so that the player's scrolling does not compete with the
    // tween that takes the list back to offset 0.
    _mainScroll->SetScrollable(false);
    _scrollTween.Kill();
    _scrollTween = Tween::Value<float>(this, _mainScroll->GetOffset(), 0, 0.3s,
                                       [this](float offset) { _mainScroll->SetOffset(offset); });
}

void ProfileView::OnPickerClosed() {
    // The offset from before the picker opened is not restored.
    _mainScroll->SetScrollable(true);
}

} // namespace plinkary
