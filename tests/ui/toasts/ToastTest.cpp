/*
 * Sends notifications to the toast system over an open chat or input screen and checks what the
 * player sees and can still do. Requests made while the system is not ready wait in a queue, which
 * is then shown in order, one toast at a time. The other tests cover tapping, a downloaded picture
 * and typing under a toast.
 */
#include "engine/net/HttpClient.h"
#include "support/game/UITest.h"
#include "ui/dialogs/StandardInputScreen.h"
#include "ui/toasts/InGameNotificationSystem.h"

namespace plinkary {
namespace {

using testing::ElementsAre;

class Toasts : public UITest {
protected:
    Toasts() { Ui().Show("Game.ChattingScreen"); }

    InGameNotificationSystem& toasts = Node::Create("Systems").AddComponent<InGameNotificationSystem>();
};

TEST_F(Toasts, ComeOneAtATimeEvenWhenReleasedWhileOneShows) {
    const auto data = [](std::string title, std::string message) {
        return NotificationData{.message = message, .title = title, .useDefaultIcon = true};
    };
    toasts.SetReadyForNotification(false);
    toasts.ShowDefault(data("Your turn", "<b>Mo</b> has played"));
    toasts.Show(NotificationType::Multiplayer, data("Tournament", "Your match is over. Come and see how you did!"));
    toasts.Show(NotificationType::Reward, data("", "You won 40 coins"));
    toasts.Show(NotificationType::WithAvatar, data("Ana", "Rematch?"));
    toasts.Show<NotificationDuplicateAnswer>({.message = "You have already said that", .timeToLive = 60s});
    Wait(1s);
    EXPECT_FALSE(Sees("Your turn"));

    toasts.SetReadyForNotification(true);
    ExpectText("<b>Mo</b> has played");
    for (const std::string kind : {"", "Multiplayer", "Reward", "WithAvatar", "DuplicateAnswer"}) {
        const std::string name = "Game.Notification" + kind;
        ExpectUi(name);
        // Signalling readiness again while a toast is up must not bring the next one forward, so
        // exactly two screens are open a second later.
        toasts.SetReadyForNotification(true);
        Wait(1s);
        EXPECT_THAT(GetDriver().Uis(), ElementsAre("Game.ChattingScreen", name));
        Shot("toast" + kind);
        ExpectNoUi(name);
    }
}

TEST_F(Toasts, AnswerOneTapAndStay) {
    int taps = 0;
    toasts.ShowDefault({.message = "Your turn", .onTap = {&owner, [&] { ++taps; }}});
    Wait(1s);
    Tap("toast");
    // The toast stops taking taps at once but stays on screen, so a second tap cannot run the
    // callback again.
    EXPECT_FALSE(CanTap("toast"));
    EXPECT_EQ(taps, 1);
    Wait(1s);
    EXPECT_TRUE(Sees("Your turn"));
}

TEST_F(Toasts, ShowThePlayersPictureOnceItHasArrived) {
    // The answer has to be mounted before the toast asks for its picture. The invalid domain is
    // reserved, so no real host can reply instead.
    HttpClient::Get().Mount("pictures.invalid", [](const HttpRequest&) {
        return HttpResponse{.status = 200, .body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"};
    });
    toasts.Show<NotificationWithAvatar>({.useDefaultIcon = true, .avatarUrl = "https://pictures.invalid/ana"});
    Wait(1s);
    EXPECT_THAT(Node::Canvas().Require("toastIcon").Get<std::string>("source"), testing::StartsWith("remote/"));
}

TEST_F(Toasts, NeverCostThePlayerAKeystroke) {
    std::string typed;
    Ui().Show<StandardInputScreen>(
        StandardInputScreen::Parameter{.onSubmit = {&owner, [&](const std::string& text) { typed = text; }}});
    Settle();

    toasts.ShowDefault({.message = "Your turn"});
    // The letters go in one by one while the toast appears; if it took the focus, the submitted
    // text would lack some of them.
    for (const char* letter : {"k", "i", "w", "i"}) {
        GetDriver().Type(letter);
    }
    Tap("submit");
    EXPECT_EQ(typed, "kiwi");
}

} // namespace
} // namespace plinkary
