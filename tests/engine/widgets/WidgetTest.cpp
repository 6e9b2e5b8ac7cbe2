#include "engine/ThreadPool.h"
#include "engine/kit/native/PictureProvider.h"
#include "engine/scene/Child.h"
#include "engine/storage/Folders.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/EmojiFont.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ParticleBurst.h"
#include "engine/widgets/Pictures.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SwipeArea.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Translations.h"
#include "engine/window/Input.h"
#include "engine/window/Viewport.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "support/TestLog.h"
#include "support/engine/ScreenTest.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QRawFont>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct KitGallery final : Component {
    Child<Button> play{this, "play"};
    Child<Label> heading{this, "heading"};
    Child<Label> marked{this, "marked"};
    Child<Image> picture{this, "picture"};
    Child<TextField> answer{this, "answer"};
    Child<TextField> notes{this, "notes"};
    Child<Toggle> sound{this, "sound"};
    Child<Slider> volume{this, "volume"};
    Child<Dropdown> language{this, "language"};
    Child<Tabs> tabs{this, "tabs"};
    Child<ScrollArea> page{this, "page"};
    Child<ParticleBurst> burst{this, "burst"};
    Child<CanvasGroup> group{this, "."};
    Child<SwipeArea> swipes{this, "."};
};

struct SampleDialog final : Component {
    Child<CanvasGroup> group{this, "."};
    Child<Label> message{this, "message"};
    Child<Label> score{this, "score"};
};

struct SampleList final : Component {
    Child<RecyclingList> list{this, "list"};
};

struct SampleGrowingControls final : Component {
    Child<Label> timer{this, "timer"};
    Child<Button> buyBack{this, "buyBack"};
};

struct SampleFillIn final : Component {
    Child<Button> play{this, "play"};
    Child<Node> later{this, "later"};
};

class WidgetTest : public ScreenTest {
protected:
    /// Writes each emission into `heard` as "name" or "name value".
    template <class... Args>
    void Listen(Signal<Args...>& signal, const std::string& name) {
        signal.Connect(&owner,
                       [this, name](Args... args) { heard.push_back((name + ... + fmt::format(" {}", args))); });
    }

    /// Qt's loader thread draws in real time, whatever the virtual clock of the frames says.
    void WaitForPicturesDrawnAside() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (IsDrawingAside(SceneManager::Get().ActiveRoot().Item()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunFrames();
        }
    }

    static bool IsDrawingAside(const QQuickItem& item) {
        constexpr int loading = 2;
        return (item.property("asynchronous").toBool() && item.property("status").toInt() == loading) ||
               std::ranges::any_of(item.childItems(), [](const QQuickItem* child) { return IsDrawingAside(*child); });
    }

    /// Until the list has made no copy and moved nothing for a few frames: a list asks for its next copy in the frame
    /// after the last one came, and a small one comes within its frame.
    void RunUntilSettled(const RecyclingList& list) {
        const auto state = [&] {
            return std::tuple(list.Content().Children().size(), list.ActiveCells().size(),
                              list.GetNode().Get<float>("extent"), Templates::Get().IsIncubating());
        };
        for (int same = 0, frame = 0; same < 5 && frame < 2000; ++frame) {
            const auto before = state();
            RunFrames();
            same = state() == before && !Templates::Get().IsIncubating() ? same + 1 : 0;
        }
        ASSERT_FALSE(Templates::Get().IsIncubating());
    }

    /// The cells that show, from the first row on, lie one after another, each line as long as its first row's copy is
    /// on its own, or as that row's fixed size.
    static void ExpectCellsInPlace(const RecyclingList& list, const std::vector<RecyclingList::Row>& rows) {
        const Node& node = list.GetNode();
        const bool horizontal = list.IsHorizontal();
        const int columns = node.Get<int>("columns");
        const std::vector<Node*> cells = list.ActiveCells();
        ASSERT_FALSE(cells.empty());
        const auto spacing = node.Get<float>("spacing");
        float lineStart = 0;
        float lineEnd = node.Get<float>("padding") - spacing;
        for (int index = 0; index < std::ssize(cells); ++index) {
            ASSERT_EQ(list.CellAt(index), cells[index]) << "shown in order from the first row, at " << index;
            const QQuickItem& cell = cells[index]->Item();
            const auto start = static_cast<float>(horizontal ? cell.x() : cell.y());
            const auto end = start + static_cast<float>(horizontal ? cell.width() : cell.height());
            if (index % columns == 0) {
                const auto own = static_cast<float>(rows[index].size > 0 ? rows[index].size
                                                    : horizontal         ? cell.implicitWidth()
                                                                         : cell.implicitHeight());
                EXPECT_FLOAT_EQ(start, lineEnd + spacing) << index;
                EXPECT_FLOAT_EQ(end - start, own) << index;
                lineStart = start;
                lineEnd = end;
            } else {
                EXPECT_FLOAT_EQ(start, lineStart) << index;
                EXPECT_FLOAT_EQ(end, lineEnd) << index;
            }
        }
    }

    Owner owner;
    std::vector<std::string> heard;
    KitGallery& gallery = Show<KitGallery>("KitGallery");
};

TEST_F(WidgetTest, TheGalleryShowsWithNothingCutOrMissing) {
    Wait(0.3s);
    Shot("gallery");
    for (const float progress : {0.0f, 0.6f, 1.0f}) {
        gallery.page->SetProgress(progress);
        ExpectNothingCut();
        Shot(fmt::format("gallery-{}", progress));
    }
    Show<SampleDialog>("SampleDialog");
    ExpectNothingCut();
    Shot("dialog");
    EXPECT_FALSE(TestLog::Contains("No picture"));
}

TEST_F(WidgetTest, AMistypedChildFailsByName) {
    struct Mistyped final : Component {
        Child<Slider> slider{this, "heading"};
    };
    EXPECT_THAT([&] { gallery.GetNode().AddComponent<Mistyped>(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("heading is not a Slider")));
}

TEST_F(WidgetTest, AButtonClicksOnceAndAHoldReplacesTheClick) {
    Listen(gallery.play->onClick, "click");
    Input::Get().onButtonTapped.Connect(&owner,
                                        [this](Node& node) { heard.push_back(node.Get<std::string>("sound")); });
    Hold("Play", 1s);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Start", "click"));

    Listen(gallery.play->onHold, "hold");
    Hold("Play", 1s);
    Hold("Play", 0.3s);
    EXPECT_THAT(heard, ElementsAre("hold", "Start", "Start", "click"));
}

TEST_F(WidgetTest, AButtonHasACaptionOnlyWhileItHasAText) {
    const auto captions = [this] {
        const auto items = gallery.play->GetNode().Item().findChildren<QQuickItem*>();
        return std::ranges::count_if(items, [](const QQuickItem* item) { return item->property("widget") == "Label"; });
    };
    EXPECT_EQ(captions(), 1);
    gallery.play->SetText("");
    Wait(0.1s);
    EXPECT_EQ(captions(), 0);
    EXPECT_TRUE(CanTap("play"));

    gallery.play->SetText("Play again");
    Wait(0.1s);
    EXPECT_EQ(captions(), 1);
    EXPECT_TRUE(Sees("Play again"));
    ExpectNothingCut();
}

TEST_F(WidgetTest, GroupsSwallowTapsOrLetThemThrough) {
    EXPECT_FALSE(CanTap("locked"));
    gallery.group->SetInteractable(false);
    EXPECT_FALSE(CanTap("play"));
    gallery.group->SetInteractable(true);

    auto& dialog = Show<SampleDialog>("SampleDialog");
    dialog.group->SetAlpha(0);
    EXPECT_FALSE(Sees("Time's up"));
    EXPECT_FALSE(CanTap("play"));

    dialog.group->SetBlocksRaycasts(false);
    Listen(gallery.play->onClick, "click");
    Tap("play");
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(WidgetTest, ChoicesReportThePlayersChanges) {
    Listen(gallery.sound->onValueChanged, "sound");
    Listen(gallery.volume->onValueChanged, "volume");
    Listen(gallery.language->onValueChanged, "language");
    Listen(gallery.tabs->onValueChanged, "tab");
    Tap("Sound");
    gallery.sound->SetIsOnWithoutNotify(true);
    Tap("volume");
    gallery.volume->SetValue(99);
    Tap("language");
    Shot("dropdown");
    Tap("Español");
    Tap("World");
    Tap("World");
    EXPECT_THAT(heard, ElementsAre("sound false", "volume 5", "volume 10", "language 2", "tab 2"));

    gallery.language->SetOptions({"Deutsch"});
    EXPECT_EQ(TextOf("language"), "Deutsch");
}

TEST_F(WidgetTest, AFieldTakesKeysAndKeepsTheFocusThroughSubmitsAndTaps) {
    Listen(gallery.answer->onSubmit, "submit");
    gallery.answer->onSubmit.Connect(&owner, [this] { gallery.answer->SetText("c"); });
    gallery.answer->SetFocus(true);
    Type("éclairs");
    GetDriver().Press(DriverKey::Backspace);
    GetDriver().Press(DriverKey::Enter);
    Tap("play");
    Enter("hocolate mousse");
    EXPECT_THAT(heard, ElementsAre("submit éclair", "submit chocolate mo"));

    Tap("notes");
    Enter("one");
    Type("two");
    EXPECT_EQ(gallery.notes->GetText(), "one\ntwo");
    gallery.SetActive(false);
    EXPECT_FALSE(GetDriver().CanType());
}

TEST_F(WidgetTest, TheFooterStaysAboveTheKeyboard) {
    const float before = gallery.play->GetNode().WorldPosition().y;
    Viewport::Get().SetKeyboardHeight(800);
    RunFrames();
    EXPECT_FLOAT_EQ(gallery.play->GetNode().WorldPosition().y, before + 800);
}

TEST_F(WidgetTest, KeyedTextsFollowTheLanguage) {
    std::string language = "en";
    Translations::Get().SetTranslator(&owner, [&](const std::string& key) { return language + ":" + key; });
    EXPECT_EQ(TextOf("keyed"), "en:Gallery.hint");
    language = "fr";
    Translations::Get().onChanged.Emit();
    EXPECT_EQ(TextOf("keyed"), "fr:Gallery.hint");
}

TEST_F(WidgetTest, OnlyKnownTagsOfMarkupLabelsAreMarkup) {
    gallery.heading->SetText("<b>Ann</b>");
    EXPECT_EQ(TextOf("heading"), "<b>Ann</b>");
    const std::string name = "<size=99>&lt;Bob";
    gallery.marked->SetText("<color=red>" + Markup::Escape(name) + "</color> <img src=\"http://example.com/a.png\">");
    EXPECT_EQ(TextOf("marked"), name + " <img src=\"http://example.com/a.png\">");
}

TEST_F(WidgetTest, ALongTextShrinksAndIsReportedOnlyWhenThatIsNotEnough) {
    auto& dialog = Show<SampleDialog>("SampleDialog");
    dialog.score->SetText("1,234,567,890,123,456");
    dialog.message->SetText("Anticonstitutionnellement-anticonstitutionnellement " + std::string(36, 'n'));
    ExpectNothingCut();

    dialog.score->SetText(std::string(200, '8'));
    EXPECT_EQ(std::ranges::count(GetDriver().Look(), true, &ScreenItem::cut), 1);
}

TEST_F(WidgetTest, AHiddenTextThatDoesNotFitShrinksOnlyOnceShown) {
    // Fitting a long text takes many layouts, and one under a hidden parent is laid out at no real width.
    auto& dialog = Show<SampleDialog>("SampleDialog");
    Node& score = dialog.score->GetNode();
    score.SetActive(false);
    dialog.score->SetText(std::string(200, '8'));
    RunFrames();
    EXPECT_FALSE(score.Get<bool>("cut"));

    score.SetActive(true);
    // It shrinks once the layouts have placed it, before the frame that shows it is drawn.
    EXPECT_EQ(std::ranges::count(GetDriver().Look(), true, &ScreenItem::cut), 1);
    EXPECT_TRUE(score.Get<bool>("cut"));
    RunFrames();
    EXPECT_EQ(std::ranges::count(GetDriver().Look(), true, &ScreenItem::cut), 1);
}

// A text that grows, or wraps to more lines, overflows only until its layout's next pass gives it
// room; a shrunken copy made for that moment took up to 26 M instructions and was thrown away.
TEST_F(WidgetTest, ATextThatOutgrowsItsPlaceOnlyUntilItsLayoutGivesItRoomMakesNoShrunkenCopy) {
    auto& dialog = Show<SampleDialog>("SampleDialog");
    RunFrames();
    int copies = 0;
    dialog.message->GetNode().On("fittedTextChanged", {&owner, [&](const Json&) { ++copies; }});
    dialog.message->SetText("Get 15 more seconds and keep your streak going, then a few more to finish the round.");
    RunFrames();
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(std::ranges::count(GetDriver().Look(), true, &ScreenItem::cut), 0);
}

TEST_F(WidgetTest, PicturesComeOnlyFromKnownPlaces) {
    Pictures& pictures = Pictures::Get();
    EXPECT_TRUE(pictures.Exists("icons/back"));
    EXPECT_TRUE(pictures.Exists("🦊"));
    EXPECT_FALSE(pictures.Exists("../images/icons/back"));
    EXPECT_FALSE(pictures.Register("photo", "<svg><image href='/etc/photo.png'/></svg>"));
    gallery.picture->SetSource("photo");
    EXPECT_TRUE(TestLog::Contains("No picture is named \"photo\""));
}

// Drawn pictures are kept, so a kept one must still follow the size asked for and a picture registered later.
TEST_F(WidgetTest, AKeptPictureFollowsItsSizeAndARegisteredOneGoesBefore) {
    Pictures& pictures = Pictures::Get();
    EXPECT_EQ(pictures.Load("icons/back", {40, 40}, false).size(), QSize(40, 40));
    EXPECT_EQ(pictures.Load("icons/back", {80, 80}, false).size(), QSize(80, 80));

    QImage red(8, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    red.save(&buffer, "PNG");
    ASSERT_TRUE(pictures.Register("icons/back", png.toStdString()));
    EXPECT_EQ(pictures.Load("icons/back", {40, 40}, false).pixelColor(20, 10), QColor(Qt::red));
    pictures.Unregister("icons/back");
    EXPECT_NE(pictures.Load("icons/back", {40, 40}, false).pixelColor(20, 10), QColor(Qt::red));
}

// Drawn pictures are also kept on disk for the next start, which must not show a damaged one.
TEST_F(WidgetTest, AKeptPictureIsReadBackAndADamagedOneIsDrawnAgain) {
    // The gallery's own pictures are kept from the loader thread, which must not be writing one while they are damaged.
    WaitForPicturesDrawnAside();
    const QImage drawn = Pictures().Load("icons/back", {40, 40}, false);
    const std::filesystem::path folder = Folders::PersistentData() / "Cache" / "Pictures";
    ThreadPool::WaitForAll();
    ASSERT_FALSE(Files::List(folder).empty());
    EXPECT_EQ(Pictures().Load("icons/back", {40, 40}, false), drawn);

    for (const std::filesystem::path& file : Files::List(folder)) {
        const std::string bytes = Files::Read(file);
        Files::WriteAtomically(file, bytes.substr(0, bytes.size() - 10));
    }
    EXPECT_EQ(Pictures().Load("icons/back", {40, 40}, false), drawn);
}

TEST_F(WidgetTest, AnEmojiIsDrawnInColourAndASequenceAsOnePicture) {
    const QImage apple = Pictures().Load("🍎", {64, 64}, false);
    ASSERT_EQ(apple.size(), QSize(64, 60));
    const QColor middle = apple.pixelColor(32, 36);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_GT(middle.red(), 2 * middle.blue());
    EXPECT_EQ(Pictures().Load("👨‍👩‍👧", {64, 64}, false).size(), apple.size());
}

/// The resident kilobytes of each mapping of the colour font's file.
std::vector<int> ColourFontResidentKilobytes() {
    std::vector<int> mappings;
    std::ifstream smaps("/proc/self/smaps");
    bool inFont = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.find('-') < line.find(' ')) {
            inFont = line.find("ColorEmoji") != std::string::npos;
        } else if (inFont && line.starts_with("Rss:")) {
            mappings.push_back(std::stoi(line.substr(4)));
        }
    }
    return mappings;
}

// Each new emoji would leave its share of the 11 MB file resident for the rest of the run, on every thread that drew.
TEST_F(WidgetTest, EmojiDrawnOnAnyThreadLeaveNoneOfTheColourFontResident) {
    // The loader thread, drawing the gallery's pictures, may read the font's tables too.
    WaitForPicturesDrawnAside();
    const auto store = Pictures::Get().Store().lock();
    store->Load("🦊", {200, 200}, false);
    std::thread([&store] {
        for (const char* emoji : {"🐙", "🌋", "🧭"}) {
            store->Load(emoji, {200, 200}, false);
        }
    }).join();
    EXPECT_THAT(ColourFontResidentKilobytes(), ElementsAre(0));
}

// Emoji kept on disk are stamped with this table, so a returning player's stay valid only while it reads the same.
TEST_F(WidgetTest, TheColourFontsHeadIsReadFromTheMappingAsQtReadsIt) {
    QFont font(EmojiFont::Family);
    font.setPixelSize(109);
    const QByteArray head = EmojiFont::HeadTable();
    EXPECT_EQ(head.size(), 54);
    EXPECT_EQ(head, QRawFont::fromFont(font).fontTable("head"));
}

// A plain picture is shown from the kept pixels themselves, so that a large one is not held twice.
TEST_F(WidgetTest, APlainPictureSharesTheKeptPixelsAndATintedOneIsDrawnApart) {
    PictureProvider provider;
    QSize size;
    const QImage kept = Pictures::Get().Load("icons/back", {40, 40}, false);
    const QImage plain =
        provider.requestImage(PictureRequest{.id = "icons/back", .size = {40, 40}}.ToUrl().section('/', 3), &size, {});
    EXPECT_EQ(size, QSize(40, 40));
    EXPECT_EQ(plain.constBits(), kept.constBits());

    const QImage tinted = provider.requestImage(
        PictureRequest{.id = "icons/back", .size = {40, 40}, .tint = Qt::red}.ToUrl().section('/', 3), &size, {});
    EXPECT_NE(tinted.constBits(), kept.constBits());
    EXPECT_NE(tinted.pixelColor(20, 20), kept.pixelColor(20, 20));
}

TEST_F(WidgetTest, AScrollAreaTellsWhatShowsInItsView) {
    Wait(0.3s);
    ScrollArea& page = *gallery.page;
    const Node& first = gallery.GetNode().Require("heading");
    const Node& last = gallery.GetNode().Require("last");
    EXPECT_TRUE(page.IsInView(first));
    EXPECT_FALSE(page.IsInView(last));

    page.SetProgress(1);
    EXPECT_FALSE(page.IsInView(first));
    EXPECT_TRUE(page.IsInView(last));

    // Scrolled until the heading's foot is 10 units above the view.
    page.SetOffset(0);
    const QQuickItem& heading = first.Item();
    page.SetOffset(static_cast<float>(heading.mapRectToItem(&page.GetNode().Item(), heading.boundingRect()).bottom()) +
                   10);
    EXPECT_FALSE(page.IsInView(first, 5));
    EXPECT_TRUE(page.IsInView(first, 15));
}

TEST_F(WidgetTest, ADragScrollsAndSwipesButTapsNothing) {
    std::vector<SwipeDirection> swipes;
    gallery.swipes->onSwipe.Connect(&owner, [&](SwipeDirection direction) { swipes.push_back(direction); });
    Input::Get().onButtonTapped.Connect(&owner, [this] { heard.push_back("tap"); });
    Swipe(SwipeDirection::Left);
    Swipe(SwipeDirection::Up);
    Wait(2s);
    EXPECT_GT(gallery.page->GetOffset(), 400);

    Show<SampleDialog>("SampleDialog");
    Swipe(SwipeDirection::Right);
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Left, SwipeDirection::Up));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WidgetTest, TemplateMotionFollowsTheVirtualClockAndStopsWhileSuspended) {
    gallery.burst->Play();
    Wait(0.5s);
    Shot("burst");
    engine.Suspend();
    Wait(5s);
    engine.Resume();
    Wait(0.5s);
    EXPECT_TRUE(gallery.burst->IsPlaying());
    Wait(0.6s);
    EXPECT_FALSE(gallery.burst->IsPlaying());
}

TEST_F(WidgetTest, ConfettiIsDrawnWithoutAnItemForEachPiece) {
    const std::function<int(const QQuickItem&)> items = [&items](const QQuickItem& item) {
        int count = 1;
        for (const QQuickItem* child : item.childItems()) {
            count += items(*child);
        }
        return count;
    };
    const TemporaryFolder folder;
    const auto grab = [&](const char* name) {
        GetDriver().Shot(folder.Path() / name);
        return QImage(QString::fromStdString((folder.Path() / name).string()));
    };
    const QQuickItem& burst = gallery.burst->GetNode().Item();
    const int resting = items(burst);
    const QImage before = grab("before.png");

    gallery.burst->Play();
    Wait(0.3s);
    EXPECT_EQ(items(burst), resting);
    const QImage flying = grab("flying.png");
    ASSERT_EQ(flying.size(), before.size());
    int changed = 0;
    for (int y = 0; y < flying.height(); y += 2) {
        for (int x = 0; x < flying.width(); x += 2) {
            changed += flying.pixel(x, y) != before.pixel(x, y);
        }
    }
    // Thirty-six pieces of a few hundred pixels each, counted at every fourth pixel.
    EXPECT_GT(changed, 1000);
}

TEST_F(WidgetTest, AShortScreenStartsAtTheTopAndHidesTheOneBeneath) {
    const Node& screen = Show<CanvasGroup>("SampleShortScreen").GetNode();
    Shot("short");
    EXPECT_LT(screen.Require("first").WorldPosition().y - screen.Require("second").WorldPosition().y, 200);
    EXPECT_FALSE(Sees("The kit"));
}

TEST_F(WidgetTest, ControlsThatGrowBesideAWrappingTextArePlacedAtTheirNewWidths) {
    // Filled in the frame that makes them, as a screen is set up before its first polish. The text that shrinks
    // settles its layouts at once, outer ones first.
    SampleGrowingControls& screen =
        Instantiate<SampleGrowingControls>(SceneManager::Get().ActiveRoot(), "SampleGrowingControls");
    screen.timer->SetText("5 Days, 19 Hours Left");
    screen.buyBack->SetText("Buy it back");
    screen.buyBack->SetPrice("250");
    Wait(0.1s);
    for (const Node* control : {&screen.timer->GetNode(), &screen.buyBack->GetNode()}) {
        EXPECT_NEAR(control->Size().x, control->Get<float>("implicitWidth"), 1) << control->Name();
    }
    ExpectNothingCut();
    Shot("growing-controls");
}

TEST_F(WidgetTest, ALongListKeepsFewCellsAndSurvivesShrinking) {
    RecyclingList& list = *Show<SampleList>("SampleList").list;
    const Callback<Label&, int> fill{&owner,
                                     [](Label& cell, int index) { cell.SetText(fmt::format("Player {}", index)); }};
    // A cell still on its way when the rows change joins the spare ones, unseen.
    list.SetRows(10'000, fill, "SampleRow");
    list.SetRows(1, fill, "SampleRow");
    Wait(1s);
    EXPECT_THAT(TextsOf("row"), ElementsAre("Player 0"));

    list.SetRows(10'000, fill, "SampleRow");
    EXPECT_EQ(TextOf("row"), "Player 0");
    Shot("list");

    list.ScrollToRow(7000);
    EXPECT_TRUE(CanTap("Player 7000"));
    Swipe(SwipeDirection::Up);
    Wait(3s);
    EXPECT_THAT(TextOf("row"), testing::StartsWith("Player 70"));
    EXPECT_GE(TextsOf("row").size(), 11u);
    EXPECT_LT(list.Content().Children().size(), 25u);

    list.SetRows(2, fill, "SampleRow");
    EXPECT_THAT(TextsOf("row"), ElementsAre("Player 0", "Player 1"));
}

// A list that shows nothing yet makes only its first cell in its first frame. Each other kind of row is learned from
// its first copy, which comes in the frames' spare time as any later cell does, or in idle frames beyond the view, so
// that the rows end where samples of every kind would have put them, and the extent with them.
TEST_F(WidgetTest, AListFilledFromEmptyMakesOnlyItsFirstCellAtOnceAndEndsWithEveryRowInPlace) {
    std::vector<RecyclingList::Row> rows{{"SampleRow"}, {"SampleTile"}, {"SampleRow"}, {"SampleTile", 90}};
    rows.resize(60, {"SampleRow"});
    rows.insert(rows.end() - 10, {"SampleKeyedRow"});
    for (const char* const lists : {"SampleList", "SampleStrip", "SampleGrid"}) {
        SCOPED_TRACE(lists);
        RecyclingList& list = *Instantiate<SampleList>(SceneManager::Get().ActiveRoot(), lists).list;
        UpdateLayout(list.GetNode());
        list.SetRows(rows, {&owner, [](Node&, int) {}});
        EXPECT_EQ(list.Content().Children().size(), 1u);

        RunUntilSettled(list);
        ExpectCellsInPlace(list, rows);
        const auto extent = list.GetNode().Get<float>("extent");
        list.ScrollToRow(list.RowCount() - 1);
        EXPECT_EQ(list.GetNode().Get<float>("extent"), extent) << "learned before its rows were shown";
        const QQuickItem& last = list.CellAt(list.RowCount() - 1)->Item();
        EXPECT_FLOAT_EQ((list.IsHorizontal() ? last.x() + last.width() : last.y() + last.height()) +
                            list.GetNode().Get<float>("padding"),
                        extent);
        list.GetNode().Destroy();
        RunFrames();
    }
}

// A list that shows rows and gets a kind of row that it has not measured learns the lengths through its view at once,
// so that no row there goes missing or moves for the frames that a copy takes; those beyond the view come later.
TEST_F(WidgetTest, AListThatShowsRowsKeepsThemInPlaceWhenANewKindOfRowComes) {
    RecyclingList& list = *Show<SampleList>("SampleList").list;
    std::vector<RecyclingList::Row> rows(5, {"SampleRow"});
    list.SetRows(rows, {&owner, [](Node&, int) {}});
    RunUntilSettled(list);
    ASSERT_EQ(list.ActiveCells().size(), 5u);

    rows.insert(rows.begin() + 1, {"SampleTile"});
    rows.resize(60, {"SampleRow"});
    rows.back() = {"SampleKeyedRow"};
    const std::size_t copies = list.Content().Children().size();
    list.SetRows(rows, {&owner, [](Node&, int) {}});
    EXPECT_EQ(list.Content().Children().size(), copies + 1) << "a sample of the new kind in view, of none beyond it";
    EXPECT_GE(list.ActiveCells().size(), 6u);
    ExpectCellsInPlace(list, rows);

    RunUntilSettled(list);
    ExpectCellsInPlace(list, rows);
    const auto extent = list.GetNode().Get<float>("extent");
    list.ScrollToRow(list.RowCount() - 1);
    EXPECT_EQ(list.GetNode().Get<float>("extent"), extent);
}

// A list shown again takes its rows' lengths from the lists before it: its extent is right in its first frame.
TEST_F(WidgetTest, AListShownAgainKnowsItsRowsLengthsUntilTheLanguageChanges) {
    std::string text = "Ann";
    Translations::Get().SetTranslator(&owner, [&](const std::string&) { return text; });
    const std::vector<RecyclingList::Row> rows{{"SampleRow"}, {"SampleKeyedRow"}, {"SampleRow"}, {"SampleKeyedRow"}};
    const auto showList = [&] {
        RecyclingList& list = *Instantiate<SampleList>(SceneManager::Get().ActiveRoot(), "SampleList").list;
        UpdateLayout(list.GetNode());
        list.SetRows(rows, {&owner, [](Node&, int) {}});
        EXPECT_EQ(list.Content().Children().size(), 1u);
        const auto extent = list.GetNode().Get<float>("extent");
        RunUntilSettled(list);
        return std::pair{extent, list.GetNode().Get<float>("extent")};
    };

    const auto [firstAtOnce, extent] = showList();
    EXPECT_NE(firstAtOnce, extent) << "the keyed rows' length was not known";
    EXPECT_EQ(showList(), std::pair(extent, extent));

    text = fmt::format("{}", fmt::join(std::vector<std::string>(40, "Annabelle"), " "));
    Translations::Get().onChanged.Emit();
    const auto [translatedAtOnce, translated] = showList();
    EXPECT_LT(translatedAtOnce, translated);
    EXPECT_GT(translated, extent + 100);
}

// Another list of the same breadth can learn the lengths ahead, in idle frames: then the list that shows the rows has
// them where samples would have put them from its first frame.
TEST_F(WidgetTest, RowsLearnedAheadByAnotherListLieWhereSamplesWouldPutThem) {
    const std::string text = fmt::format("{}", fmt::join(std::vector<std::string>(40, "Annabelle"), " "));
    Translations::Get().SetTranslator(&owner, [&](const std::string&) { return text; });
    const std::vector<RecyclingList::Row> rows{{"SampleRow"}, {"SampleKeyedRow"}, {"SampleRow"}, {"SampleKeyedRow"}};
    const auto makeList = [&] {
        RecyclingList& list = *Instantiate<SampleList>(SceneManager::Get().ActiveRoot(), "SampleList").list;
        UpdateLayout(list.GetNode());
        return &list;
    };
    RecyclingList& sampled = *makeList();
    sampled.SetRows(rows, {&owner, [](Node&, int) {}});
    sampled.ScrollToRow(0);
    const auto extent = sampled.GetNode().Get<float>("extent");
    Translations::Get().onChanged.Emit();

    RecyclingList& learner = *makeList();
    learner.LearnLengthsLater({"SampleRow", "SampleKeyedRow"});
    EXPECT_TRUE(Templates::Get().IsIncubating());
    WaitFor("the lengths", [] { return !Templates::Get().IsIncubating(); });
    RunFrames(2);
    EXPECT_TRUE(learner.Content().Children().empty()) << "the copies that it measured are gone";

    RecyclingList& shown = *makeList();
    shown.SetRows(rows, {&owner, [](Node&, int) {}});
    EXPECT_EQ(shown.Content().Children().size(), 1u);
    EXPECT_EQ(shown.GetNode().Get<float>("extent"), extent);
}

// The lengths are kept for the process, so another list may learn a kind of row first, in view of this one or beyond
// it: this one still lays its rows out once it knows, and makes no copy of that kind again.
TEST_F(WidgetTest, ARowWhoseKindAnotherListLearnsFirstStillComes) {
    for (const int tile : {2, 35}) {
        SCOPED_TRACE(tile);
        Translations::Get().onChanged.Emit();
        std::vector<RecyclingList::Row> rows(40, {"SampleRow"});
        rows[tile] = {"SampleTile"};
        RecyclingList& list = *Instantiate<SampleList>(SceneManager::Get().ActiveRoot(), "SampleList").list;
        RecyclingList& other = *Instantiate<SampleList>(SceneManager::Get().ActiveRoot(), "SampleList").list;
        UpdateLayout(list.GetNode());
        UpdateLayout(other.GetNode());
        list.SetRows(rows, {&owner, [](Node&, int) {}});
        other.SetRows({{"SampleTile"}}, {&owner, [](Node&, int) {}});
        RunFrames(300);

        EXPECT_LT(list.Content().Children().size(), 20u);
        const auto extent = list.GetNode().Get<float>("extent");
        list.ScrollToRow(tile);
        ASSERT_NE(list.CellAt(tile), nullptr);
        EXPECT_EQ(list.CellAt(tile)->Name(), "tile");
        EXPECT_EQ(list.GetNode().Get<float>("extent"), extent);
        list.GetNode().Destroy();
        other.GetNode().Destroy();
        RunFrames();
    }
}

// Lengths are kept by canvas size too, and dropped with the language: a list lays its rows out again after either,
// rather than against the old size, with the rows in view measured at once.
TEST_F(WidgetTest, AListAtItsEndKeepsItWhenTheCanvasGrowsOrTheLanguageChanges) {
    Translations::Get().onChanged.Emit();
    RecyclingList& list = *Instantiate<SampleList>(SceneManager::Get().ActiveRoot(), "SampleList").list;
    UpdateLayout(list.GetNode());
    std::vector<RecyclingList::Row> rows(40, {"SampleRow"});
    for (int index = 3; index < std::ssize(rows); index += 7) {
        rows[index] = {"SampleTile"};
    }
    list.SetRows(rows, {&owner, [](Node&, int) {}});
    list.ScrollToRow(list.RowCount() - 1);
    RunUntilSettled(list);
    const auto extent = list.GetNode().Get<float>("extent");
    const auto expectEnd = [&] {
        EXPECT_EQ(list.GetNode().Get<float>("extent"), extent);
        EXPECT_FLOAT_EQ(list.GetOffset(), list.GetMaxOffset());
        const Node* const last = list.CellAt(list.RowCount() - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_FLOAT_EQ(last->Get<float>("y") + last->Get<float>("height") + list.GetNode().Get<float>("padding"),
                        extent);
    };
    ASSERT_NO_FATAL_FAILURE(expectEnd());

    QQuickItem& canvas = Node::Canvas().Item();
    const qreal height = canvas.height();
    canvas.setHeight(height + 150);
    RunUntilSettled(list);
    expectEnd();
    Translations::Get().onChanged.Emit();
    RunUntilSettled(list);
    expectEnd();

    // Shrunk back, it keeps its rows where they were.
    const float offset = list.GetOffset();
    canvas.setHeight(height);
    RunUntilSettled(list);
    EXPECT_EQ(list.GetNode().Get<float>("extent"), extent);
    EXPECT_EQ(list.GetOffset(), offset);
}

// A load on the main thread would be ready as soon as the size is set.
TEST_F(WidgetTest, ALargePictureThatGetsItsSizeLateIsDrawnOnTheLoaderThread) {
    Node& holder = Templates::Get().Instantiate("SampleLatePicture", SceneManager::Get().ActiveRoot());
    QQuickItem& image = *holder.Require("latePicture").Item().childItems().at(0);
    holder.Item().setSize({700, 700});
    EXPECT_TRUE(image.property("asynchronous").toBool());
    EXPECT_NE(image.property("source").toString(), "");
    EXPECT_EQ(image.property("status").toInt(), 2) << "not on its way: drawn on the main thread";
}

// Drawing an emoji takes several milliseconds, so the first showing draws it aside; one at hand comes with its frame.
TEST_F(WidgetTest, ASmallPictureIsDrawnOnTheLoaderThreadOnlyUntilItIsAtHand) {
    const auto showPicture = [] {
        Node& holder = Templates::Get().Instantiate("SampleSmallPicture", SceneManager::Get().ActiveRoot());
        return holder.Require("smallPicture").Item().childItems().at(0);
    };
    QQuickItem* const first = showPicture();
    EXPECT_TRUE(first->property("asynchronous").toBool());
    EXPECT_EQ(first->property("status").toInt(), 2) << "not on its way: drawn on the main thread";
    WaitForPicturesDrawnAside();
    EXPECT_EQ(first->property("status").toInt(), 1);

    QQuickItem* const again = showPicture();
    EXPECT_FALSE(again->property("asynchronous").toBool());
    EXPECT_EQ(again->property("status").toInt(), 1);
    EXPECT_EQ(again->property("source"), first->property("source"));
}

TEST_F(WidgetTest, AFillInComesInOverTheFramesAfterItsScreen) {
    SampleFillIn& screen = Instantiate<SampleFillIn>(SceneManager::Get().ActiveRoot(), "SampleFillIn");
    EXPECT_FALSE(screen.later->Get<bool>("filled"));
    WaitFor("the part that fills in", [&] { return screen.later->Get<bool>("filled"); });
    EXPECT_TRUE(Sees("Row 0"));
    Tap("Play");
}

} // namespace
} // namespace plinkary
