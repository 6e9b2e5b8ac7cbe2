/*
 * Drives the topic strip in the menu and the full list screen, which both work on the same saved
 * list of followed ids. Follow puts a starting state into that save, then the tests tap or call
 * the rows and read the result back through the strip, CategoriesSystem and the coin balance. The
 * later tests cover buying a locked topic, including a balance that changes under the open dialog
 * and a disk that refuses the write.
 */
#include "core/inventory/IInventory.h"
#include "engine/storage/FailedWrites.h"
#include "menus/topics/FollowedCategoriesScreen.h"
#include "menus/topics/FollowedTopicsView.h"
#include "round/topics/CategoriesSystem.h"
#include "round/topics/FollowedCategorieUserData.h"
#include "support/FullDisk.h"
#include "support/game/OnlineGameTest.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class FollowedTopicsTest : public OnlineGameTest {
protected:
    void SetUp() override {
        StartAsGuest();
        Follow({"food", "movie"});
    }

    // Writes the save directly instead of using the follow action, which allows states such as an
    // empty list. The view doesn't learn of it by itself here, hence the explicit Setup.
    void Follow(std::vector<std::string> ids) {
        Saved<FollowedCategorieUserData>().FollowedTopics = std::move(ids);
        FindObjectOfType<FollowedTopicsView>()->Setup();
        Wait(0.5s);
    }

    std::vector<std::string> Strip() {
        std::vector<std::string> ids;
        for (const FollowedTopicItem& item : FindObjectOfType<FollowedTopicsView>()->GenerateItems()) {
            ids.push_back(item.id);
        }
        return ids;
    }

    void OpenList() {
        Tap("manageTopics");
        ExpectUi("Game.FollowedCategoriesScreen");
        Wait(1s);
    }

    /// A row of the list, scrolled into view.
    TopicItemView& Row(int index) {
        RecyclingList& list =
            *FindObjectOfType<FollowedCategoriesScreen>()->GetNode().Require("topics").GetComponent<RecyclingList>();
        list.ScrollToRow(index);
        // The cell is looked up after two frames, once the scroll has taken effect. Its pointer is
        // used unchecked, so the index must be a row that exists.
        RunFrames(2);
        return *list.CellAt(index)->GetComponent<TopicItemView>();
    }

    int Coins() { return Service<IInventory>().GetItemQuantity("currency"); }
    CategoriesSystem& Topics() { return Service<CategoriesSystem>(); }
};

TEST_F(FollowedTopicsTest, TheStripPadsTheFollowedTopicsToSixAndShowsThemReversed) {
    // Saved order is food, movie, so reversed they end the strip as movie, food; four unfollowed
    // topics fill the front up to six.
    EXPECT_THAT(Strip(), ElementsAre("cooking", "books_and_literature", "workplace", "animals", "movie", "food"));
    Shot("topics-strip");

    Follow({});
    EXPECT_EQ(Strip().size(), 6U);
    // Eight ids give eight items: six is a minimum for the padding, not a limit.
    Follow({"food", "movie", "animals", "geography", "fashion", "sports", "tv", "music"});
    EXPECT_EQ(Strip().size(), 8U);
}

TEST_F(FollowedTopicsTest, TheListIsReachedByTappingAndItsChangesReachTheStrip) {
    OpenList();
    Shot("topics-list");
    ExpectText("Followed 2/8");
    EXPECT_EQ(TextsOf("topicTitle").front(), "Animals");

    Tap("followTopic#0");
    ExpectText("Followed 3/8");
    PressBack();
    ExpectNoUi("Game.FollowedCategoriesScreen");
    ExpectMenu();
    // This end of the strip was food's before the tap; the newly followed topic takes it over.
    EXPECT_EQ(Strip().back(), "animals");
    EXPECT_TRUE(Topics().IsTopicFollowed("animals"));
}

TEST_F(FollowedTopicsTest, AtTheCapTheOldestIsDroppedAndTheLastOneCannotBeDropped) {
    Follow({"food", "movie", "animals", "geography", "fashion", "sports", "tv", "music"});
    OpenList();
    // Eight are followed already, so a ninth pushes out food, the first id in the saved list, and
    // the counter stays at 8.
    Row(1).OnFollowActionClicked(); // At Work
    ExpectText("Followed 8/8");
    EXPECT_FALSE(Topics().IsTopicFollowed("food"));
    EXPECT_TRUE(Topics().IsTopicFollowed("workplace"));
    PressBack();

    Follow({"food"});
    OpenList();
    TopicItemView& food = Row(5);
    EXPECT_EQ(food.GetNode().Get<std::string>("title"), "Food");
    EXPECT_FALSE(food.GetNode().Require("followTopic").Get<bool>("interactable"));
}

TEST_F(FollowedTopicsTest, BuyingATopicCostsItsPriceUnlocksAndFollowsIt) {
    Service<IInventory>().Set("currency", 450);
    OpenList();
    TopicItemView& row = Row(18); // Fashion II, 500
    EXPECT_FALSE(row.GetNode().Require("buyTopic").Get<bool>("interactable"));
    // Calls the handler past the disabled button: with 450 coins against a price of 500 it must
    // refuse by itself and open no dialog.
    row.OnUnlockClick();
    Wait(1s);
    EXPECT_FALSE(Sees("Unlock the topic"));

    Row(17).OnUnlockClick(); // Animals II, 400
    ExpectText("Unlock the topic “Animals II”?");
    // 450 was enough to open the dialog for a price of 400; now the balance falls one coin short
    // while the question is still open.
    Service<IInventory>().Set("currency", 399);
    Tap("Yes");
    Wait(1s);
    EXPECT_FALSE(Topics().IsTopicUnlocked("animals_2")) << "the balance is looked at again";
    EXPECT_EQ(Coins(), 399);

    Service<IInventory>().Set("currency", 450);
    Row(17).OnUnlockClick();
    Tap("Yes");
    ExpectText("Followed 3/8");
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(Topics().IsTopicUnlocked("animals_2"));
    EXPECT_TRUE(Topics().IsTopicFollowed("animals_2"));
    Shot("topics-bought");
}

TEST_F(FollowedTopicsTest, ATopicBoughtOnAFullDiskStaysLockedAndCostsNothing) {
    Service<IInventory>().Set("currency", 450);
    // Puts the 450 on disk while writing still works, so the reboot below has that balance to
    // load.
    Service<IInventory>().Save();
    OpenList();
    {
        // The fault lasts as long as this object, so the block's end lifts it before the retry.
        const auto fault = FullDiskWithoutJournal();
        Row(17).OnUnlockClick(); // Animals II, 400
        Tap("Yes");
        Wait(1s);
        EXPECT_FALSE(Topics().IsTopicUnlocked("animals_2"));
        EXPECT_EQ(Coins(), 450);
    }
    // Gives writes that failed a second chance before the reboot. If the refused purchase had left
    // one behind, the topic would come back unlocked or the coins reduced.
    FailedWrites::Get().Retry();
    Reboot();
    EXPECT_FALSE(Topics().IsTopicUnlocked("animals_2"));
    EXPECT_EQ(Coins(), 450);
}

} // namespace
} // namespace plinkary
