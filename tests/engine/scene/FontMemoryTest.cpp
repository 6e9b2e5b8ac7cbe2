/*
 * Runs one engine after another on a shared temporary folder and checks that the fonts which one
 * start's texts used are made ahead of need in the next. `ShowAndClose` brings fonts into use,
 * `Start` ends the running engine, which writes their kinds to `file`, and `MakeAheadUntilDone`
 * has the new engine read that list and make the fonts over some frames. An engine reads the list
 * from its first frame on, so a test that plants or damages the file does it before stepping.
 * `FontLookups` checks the effect from Qt's side, through its debug log.
 */
#include "engine/scene/FontMemory.h"

#include "engine/Engine.h"
#include "engine/ThreadPool.h"
#include "engine/scene/FontKeeper.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "support/Damage.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QRawFont>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace plinkary {
namespace {

using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAreArray;

std::vector<FontKind> KindsOf(const std::vector<RememberedFont>& fonts) {
    std::vector<FontKind> kinds;
    for (const RememberedFont& font : fonts) {
        kinds.push_back(font.kind);
    }
    return kinds;
}

/// The fonts that Qt looks for while it lives: none when each text finds its engine made.
class FontLookups {
public:
    FontLookups() {
        // Qt takes a plain function as its message handler, so the lambda can capture nothing and
        // reaches the lines through this static. That allows one `FontLookups` at a time.
        seen = &_lines;
        QLoggingCategory::setFilterRules("qt.text.font.match.debug=true");
        _previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (context.category && std::string_view(context.category) == "qt.text.font.match" &&
                message.contains("QFontDatabasePrivate::match")) {
                seen->push_back(message.toStdString());
            }
        });
    }
    ~FontLookups() {
        // The handler is taken out before `seen` is cleared, as it writes through that pointer
        // unchecked.
        qInstallMessageHandler(_previous);
        QLoggingCategory::setFilterRules("qt.text.font.match.debug=false");
        seen = nullptr;
    }
    FontLookups(const FontLookups&) = delete;
    FontLookups& operator=(const FontLookups&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    static inline std::vector<std::string>* seen = nullptr;
    std::vector<std::string> _lines;
    QtMessageHandler _previous = nullptr;
};

/// The fonts of a copy's texts and fields.
std::vector<QFont> FontsOf(const Node& copy) {
    std::vector<QFont> fonts;
    for (const QQuickItem* item : copy.Item().childItems()) {
        if (const QVariant font = item->property("font"); font.isValid()) {
            fonts.push_back(font.value<QFont>());
        }
    }
    return fonts;
}

/// Starts of the engine one after another on one data folder, as a player's starts of the game are.
class FontMemoryTest : public testing::Test {
protected:
    /// Ends the start before, which remembers what its texts used.
    void Start() {
        engine.reset();
        engine.emplace();
        Folders::SetPersistentData(folder.Path());
    }
    void Frame() { engine->Step(Seconds(1.0 / 60)); }
    FontKeeper& Fonts() { return engine->GetNodes().Fonts(); }
    /// Past the file's read, on a worker from the first frame.
    void FramesUntilRead() {
        Frame();
        ThreadPool::WaitForAll();
        Frame();
    }
    void MakeAheadUntilDone() {
        engine->MakeRememberedFontsAhead();
        FramesUntilRead();
        // The limit of 100 frames turns a list that never empties into a failed expectation
        // instead of a hang.
        for (int frame = 0; Fonts().IsExpecting() && frame < 100; ++frame) {
            Frame();
        }
        EXPECT_FALSE(Fonts().IsExpecting());
    }

    /// The kinds of font that the sample used, once it has come and gone as a screen does.
    std::vector<FontKind> ShowAndClose() {
        Node& copy = Templates::Get().Instantiate("FontSample", Node::Create("holder"));
        std::vector<FontKind> kinds;
        // The kinds are gathered while the copy still has its items, each kind once however many
        // texts share it.
        for (const QFont& font : FontsOf(copy)) {
            if (std::ranges::find(kinds, KindOf(font)) == kinds.end()) {
                kinds.push_back(KindOf(font));
            }
        }
        copy.Destroy();
        for (int frame = 0; frame < 5; ++frame) {
            Frame();
        }
        return kinds;
    }

    // The order matters: `file` is built from `folder`, and `engine`, declared last, is destroyed
    // first, so its closing write still finds the folder there.
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Cache" / "Fonts.list";
    std::optional<Engine> engine;
};

TEST_F(FontMemoryTest, ALaterStartMakesTheFontsThatAnEarlierOnesTextsUsedOnceItsStartIsOver) {
    Start();
    const std::vector<FontKind> used = ShowAndClose();
    ASSERT_EQ(used.size(), 5U);

    // The file is written away from the frames.
    std::atomic<int> onMain = 0;
    std::atomic<int> onOthers = 0;
    const std::thread::id main = std::this_thread::get_id();
    {
        // The hook returns false, so it makes no operation fail and just counts renames onto the
        // list. It may be called from a worker, which is why the counters are atomic.
        const Files::ScopedFault counting([&](Files::Operation operation, const std::filesystem::path& path) {
            if (operation == Files::Operation::Rename && path == file) {
                ++(std::this_thread::get_id() == main ? onMain : onOthers);
            }
            return false;
        });
        Start();
    }
    EXPECT_EQ(onMain, 0);
    EXPECT_EQ(onOthers, 1);
    EXPECT_THAT(KindsOf(FontMemory::Read(file)), UnorderedElementsAreArray(used));

    // Until the game says that its start is over, the frames' spare time is the start's, a pause's too.
    engine->Suspend();
    engine->Resume();
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    // By now the list has been read, so the empty keeper shows that reading alone makes no font;
    // that takes `MakeRememberedFontsAhead`.
    FramesUntilRead();
    EXPECT_FALSE(Fonts().IsExpecting());
    EXPECT_EQ(Fonts().Size(), 0U);
    MakeAheadUntilDone();
    EXPECT_EQ(Fonts().Size(), used.size());
    for (const FontKind& kind : used) {
        EXPECT_TRUE(Fonts().Holds(kind));
    }

    // Each text of those kinds lays out with the engine made ahead.
    const Node& copy = Templates::Get().Instantiate("FontSample", Node::Create("holder"));
    for (const QFont& font : FontsOf(copy)) {
        EXPECT_EQ(QRawFont::fromFont(font), QRawFont::fromFont(FontOf(KindOf(font)))) << font.toString().toStdString();
    }
}

TEST_F(FontMemoryTest, ADamagedFileMeansNothingToMakeAheadAndIsWrittenAnew) {
    std::vector<std::pair<std::string, std::function<void()>>> damages;
    for (const Damage damage : everyDamage) {
        damages.emplace_back(NameOf(damage), [this, damage] { Inflict(damage, file); });
    }
    // A size that still reads as one, but was never used.
    damages.emplace_back("another size", [this] {
        std::string bytes = Files::Read(file);
        // One changed digit, such as 40 turned into 50, leaves the list well formed, so the empty
        // keeper expected below takes more than a check of the format.
        bytes[bytes.find("\t4") + 1] = '5';
        Files::WriteAtomically(file, bytes);
    });
    for (const auto& [name, inflict] : damages) {
        SCOPED_TRACE(name);
        Start();
        const std::vector<FontKind> used = ShowAndClose();
        // This ends the engine that used the fonts, which writes the list; the damage comes next,
        // before the new engine's first frame can read it.
        Start();
        inflict();

        MakeAheadUntilDone();
        EXPECT_EQ(Fonts().Size(), 0U);
        ShowAndClose();
        engine.reset();
        EXPECT_THAT(KindsOf(FontMemory::Read(file)), UnorderedElementsAreArray(used));
    }
}

TEST_F(FontMemoryTest, AKindThatNoStartUsesIsForgottenAfterAFewAndOneUsedAgainStartsOver) {
    const FontKind unused("Inter", 100, 400, false, QFont::PreferNoHinting);
    Start();
    const std::vector<FontKind> used = ShowAndClose();
    // One of them was about to be forgotten.
    Start();
    // Written after `Start`, whose ending engine would otherwise overwrite it, and before the
    // first frame, which reads it. Unless used, the second kind would reach `forgottenAfter` at
    // the end of this very start.
    Files::WriteAtomically(file, FontMemory::Encode({{unused, 0}, {used.front(), FontMemory::forgottenAfter - 1}}));
    for (int start = 1; start <= FontMemory::forgottenAfter; ++start) {
        SCOPED_TRACE(start);
        MakeAheadUntilDone();
        EXPECT_TRUE(Fonts().Holds(unused));
        ShowAndClose();
        Start();
        const std::vector<RememberedFont> remembered = FontMemory::Read(file);
        for (const FontKind& kind : used) {
            EXPECT_THAT(remembered, Contains(RememberedFont{kind, 0}));
        }
        // The unused kind's count goes from 0 to 1 at the end of the first round and grows by one
        // a round; on reaching `forgottenAfter` the kind is dropped instead of written.
        if (start < FontMemory::forgottenAfter) {
            EXPECT_THAT(remembered, Contains(RememberedFont{unused, start}));
        } else {
            EXPECT_THAT(KindsOf(remembered), Not(Contains(unused)));
        }
    }
    MakeAheadUntilDone();
    EXPECT_FALSE(Fonts().Holds(unused));
}

TEST_F(FontMemoryTest, ATextSizedInPointsIsLeftOutOfTheFileAndTheRestStays) {
    Start();
    const std::vector<FontKind> used = ShowAndClose();
    QFont inPoints("Inter");
    // Qt reports a pixel size of -1 for a font sized in points. The keeper still holds such a kind
    // while the engine runs, but `CanHold` refuses it for the file.
    inPoints.setPointSize(12);
    Node& copy = Templates::Get().Instantiate("FontSample", Node::Create("holder"));
    copy.Item().childItems().front()->setProperty("font", inPoints);
    copy.Destroy();
    Frame();
    ASSERT_TRUE(Fonts().Holds(KindOf(inPoints)));
    EXPECT_FALSE(FontMemory::CanHold({KindOf(inPoints), 0}));

    Start();
    EXPECT_THAT(KindsOf(FontMemory::Read(file)), UnorderedElementsAreArray(used));
    EXPECT_THAT(KindsOf(FontMemory::Read(file)), Not(Contains(KindOf(inPoints))));
}

/// Kinds that the sample does not use.
std::vector<FontKind> OtherKinds(int count) {
    std::vector<FontKind> kinds;
    // The kinds differ in size alone: a count of 20 gives sizes 100 to 119.
    for (int size = 100; size < 100 + count; ++size) {
        kinds.emplace_back("Inter", size, 400, false, QFont::PreferNoHinting);
    }
    return kinds;
}

TEST_F(FontMemoryTest, ATextOfAKindMadeAheadFindsItsEngineMade) {
    // Kinds that nothing else in the process uses, so that only making them ahead can have made their engines.
    std::vector<RememberedFont> remembered;
    for (const int weight : {100, 300, 600, 800}) {
        // Weights 100, 300, 600 and 800 give sizes 301, 303, 306 and 308, the second italic.
        remembered.push_back({{"Inter", 300 + weight / 100, weight, weight == 300, QFont::PreferNoHinting}, 0});
    }
    Files::WriteAtomically(file, FontMemory::Encode(remembered));
    Start();
    MakeAheadUntilDone();

    Node& copy = Templates::Get().Instantiate("FontSample", Node::Create("holder"));
    QQuickItem& text = *copy.Item().childItems().front();
    const auto lookupsToLayOut = [&text](const FontKind& kind) {
        // The log is caught just while the font is set and the width asked for, which makes the
        // text lay out. The lines are returned as a copy, made before `lookups` goes.
        const FontLookups lookups;
        text.setProperty("font", FontOf(kind));
        static_cast<void>(text.implicitWidth());
        return lookups.Lines();
    };
    for (const RememberedFont& font : remembered) {
        EXPECT_THAT(lookupsToLayOut(font.kind), testing::IsEmpty()) << FontOf(font.kind).toString().toStdString();
    }
    // Unlike a kind that was not.
    EXPECT_THAT(lookupsToLayOut({"Inter", 299, 400, false, QFont::PreferNoHinting}), Not(testing::IsEmpty()));
}

TEST_F(FontMemoryTest, AFrameMakesAFewAndOneEvenWhenItHasNoTimeLeft) {
    Start();
    FontKeeper keeper;
    keeper.Expect(OtherKinds(20));
    // An empty budget still makes one font, so the list shrinks even when no frame has time. A
    // whole second must not make all 20 either: the number made in one call is limited too.
    keeper.MakeExpected({});
    EXPECT_EQ(keeper.Size(), 1U);
    keeper.MakeExpected(1s);
    EXPECT_GT(keeper.Size(), 2U);
    EXPECT_LT(keeper.Size(), 20U);
}

TEST_F(FontMemoryTest, WhatIsRememberedPutsTheKindsUsedFirstAndHasABound) {
    // More than a start remembers.
    const std::vector<FontKind> earlier = OtherKinds(120);
    std::vector<RememberedFont> written;
    for (const FontKind& kind : earlier) {
        written.push_back({kind, 0});
    }
    Files::WriteAtomically(file, FontMemory::Encode(written));
    Start();
    MakeAheadUntilDone();
    const std::size_t bound = Fonts().Size();
    // The 120 kinds have sizes 100 to 219; they are taken from the front of the list up to the
    // bound, so 100 is held and 219 is not.
    EXPECT_LT(bound, earlier.size());
    EXPECT_TRUE(Fonts().Holds(earlier.front()));
    EXPECT_FALSE(Fonts().Holds(earlier.back()));

    // The bound leaves room for the kinds that this start's texts use, one of them made ahead.
    const FontKind& madeAhead = earlier[1];
    std::vector<FontKind> used = ShowAndClose();
    Node& copy = Templates::Get().Instantiate("FontSample", Node::Create("holder"));
    copy.Item().childItems().front()->setProperty("font", FontOf(madeAhead));
    copy.Destroy();
    Frame();
    used.push_back(madeAhead);
    for (const FontKind& kind : used) {
        EXPECT_TRUE(Fonts().Holds(kind));
    }
    const std::vector<FontKind> remembered = KindsOf(Fonts().KindsToRemember());
    ASSERT_EQ(remembered.size(), bound);
    // `used` holds the sample's five kinds and size 101, so these are the first six. Index 6 is
    // then size 100, the first kind made ahead that no text used, now one start unused. Size 101
    // must not turn up again among the rest.
    EXPECT_THAT(std::vector(remembered.begin(), remembered.begin() + std::ssize(used)),
                UnorderedElementsAreArray(used));
    EXPECT_EQ(std::ranges::count(remembered, madeAhead), 1);
    EXPECT_EQ(remembered[used.size()], earlier.front());
    EXPECT_EQ(Fonts().KindsToRemember()[used.size()].startsUnused, 1);
}

} // namespace
} // namespace plinkary
