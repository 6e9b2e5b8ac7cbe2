/*
 * Opens the image, frame and badge pickers of an avatar view and checks what is worn, what is
 * drawn and what is reported. The fixture puts the view on the screens layer, gives it the
 * player's own profile and then listens for the image and badge events. Tests compare the drawn
 * layers' sources and the recorded changes, so that a tap on something not owned shows up as no
 * change.
 */
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "menus/avatars/ProfileAvatarView.h"
#include "support/game/LoggedInTest.h"
#include "ui/avatars/AvatarBadges.h"
#include "ui/avatars/AvatarFrames.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class AvatarPickers : public LoggedInTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the view is made from the UI and the saved
        // profile.
        LoggedInTest::SetUp();
        view = &Instantiate<ProfileAvatarView>(Ui().CanvasGroupByLayerName(Layers::Screens).GetNode());
        // False marks the player's own avatar, which has pickers. Another player's is set with
        // true and has none.
        view->SetProfile(Saved<UserProfile>().profile, false);
        const auto note = [this](int, const Param& param) {
            const auto& assignment = *param.As<AssignTrackingData>();
            // Each change is kept as "old > new", in the order in which the events arrive.
            reported.push_back(assignment.oldId + " > " + assignment.assignId);
        };
        Service<GameEventManager>().Listen({&owner, note},
                                           {GameEvent::Game::Assign_Avatar, GameEvent::Game::Assign_Badge});
    }

    std::string Shown(std::string_view layer) { return view->GetNode().Require(layer).Get<std::string>("source"); }

    Handle<ProfileAvatarView> view;
    std::vector<std::string> reported;
};

TEST_F(AvatarPickers, OwnedPicturesAreEquippedAndReportedAgainstTheFirst) {
    Tap("pickImage");
    Tap("Cat");
    Tap("Dog");
    // The Fox is not owned, so this tap neither changes the picture nor sends a report.
    Tap("Fox");
    Wait(1s);
    Shot("picker-images");
    EXPECT_FALSE(CanTap("pickFrame"));
    EXPECT_EQ(Shown("avatarImage"), "avatars/dog");
    // Both reports name the picture worn when the picker opened, so the second does not start from
    // the Cat.
    EXPECT_THAT(reported,
                ElementsAre("AvatarImage_Anonymous > AvatarImage_Cat", "AvatarImage_Anonymous > AvatarImage_Dog"));

    // The button that opened the picker also closes it.
    Tap("pickImage");
    ExpectNoUi("Game.AvatarImagePickerPopup");
}

TEST_F(AvatarPickers, AFrameIsWornAtTheStepOfItsQuantityExceptTheWhiteOne) {
    // Both frames are received seven times, so a difference in step comes from the frame and not
    // from its quantity.
    for (const char* id : {"AvatarFrame_Queen", "AvatarFrame_White"}) {
        for (int received = 0; received < 7; ++received) {
            AvatarFrames::Unlock(id);
        }
    }
    Tap("pickFrame");
    Tap("Queen");
    Wait(1s);
    Shot("picker-frames");
    EXPECT_EQ(Me().AvatarFrameEvolutionStep, 7);
    // The step keeps the full quantity of 7, while the picture drawn for it is the one numbered 5.
    EXPECT_EQ(Shown("avatarEvolution"), "frames/evolution_5");

    Tap("Classic");
    EXPECT_EQ(Me().AvatarFrameEvolutionStep, 1);
    PressBack();
    WaitFor("the picker to close", [this] { return !view->IsInAvatarPickers(); });
}

TEST_F(AvatarPickers, LockedBadgesFollowTheOwnedOnesInTheOrderOfTheirRanks) {
    Items().Add("AvatarBadge_Crown", 1);
    // With the table reversed, rising ranks can only come from sorting and not from the table's
    // own order.
    std::ranges::reverse(Table<AvatarBadges>().items);
    Tap("pickBadge");
    Tap("Crown");
    Wait(1s);
    Shot("picker-badges");
    ExpectNothingCut();
    EXPECT_THAT(TextsOf("lock"),
                ElementsAre("Rank 5", "Rank 10", "Rank 15", "Rank 20", "Rank 30", "Rank 40", "Rank 50"));
    // With no badge worn before, a fixed text stands in the place of the old id.
    EXPECT_THAT(reported, ElementsAre("NO BADGE > AvatarBadge_Crown"));
}

TEST_F(AvatarPickers, AnotherPlayersAvatarHasNoPickersAndNeverShowsALatePictureOfTheOneBefore) {
    const auto social = std::make_shared<Profile>(Profile{.socialId = "12", .AvatarImageId = "AvatarImage_Facebook"});
    view->SetProfile(social, true);
    // Set at once, while the first profile's remote picture may still be on its way. That picture
    // must be dropped when it arrives, and an unknown id falls back to the default one.
    view->SetProfile(std::make_shared<Profile>(Profile{.AvatarImageId = "unknown"}), true);
    Wait(1s);
    EXPECT_EQ(Shown("avatarImage"), "avatars/default");
    EXPECT_FALSE(CanTap("pickImage"));

    // Given time, the same profile does show its remote picture, so the default above was not just
    // a failed download.
    view->SetProfile(social, true);
    Wait(1s);
    EXPECT_THAT(Shown("avatarImage"), testing::StartsWith("remote/"));
}

} // namespace
} // namespace plinkary
