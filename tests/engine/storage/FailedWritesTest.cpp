#include "engine/storage/FailedWrites.h"
#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Copies.h"
#include "foundation/files/Files.h"
#include "support/KilledGame.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <mutex>
#include <thread>

namespace plinkary {
namespace {

namespace fs = std::filesystem;

struct FailedWritesTest : testing::Test {
    static Files::ScopedFault FullDisk() {
        return Files::ScopedFault([](Files::Operation step, const fs::path&) { return step != Files::Operation::Read; },
                                  ENOSPC);
    }

    Engine engine;
    FailedWrites& writes = FailedWrites::Get();
    fs::path lines = Folders::PersistentData() / "lines.jsonl";
    fs::path record = Folders::PersistentData() / "record.json";
};

TEST_F(FailedWritesTest, WhatTheDiskRefusesArrivesLaterInOrderAndTheFullDiskIsToldOnce) {
    int full = 0;
    int settled = 0;
    writes.onFull.Connect(Lifetime::Forever(), [&] { ++full; });
    writes.onSettled.Connect(Lifetime::Forever(), [&] { ++settled; });
    EXPECT_TRUE(writes.Append(lines, "1\n"));
    {
        const auto fault = FullDisk();
        EXPECT_FALSE(writes.Append(lines, "2\n"));
        EXPECT_FALSE(writes.Append(lines, "3\n"));
        EXPECT_FALSE(writes.Replace(record, "old"));
        EXPECT_FALSE(writes.Replace(record, "new"));
        EXPECT_EQ(writes.Kept(record), "new");
        engine.Step(FailedWrites::retryInterval + 1s);
        EXPECT_TRUE(writes.IsFull());
        EXPECT_TRUE(writes.TakeNotice());
        EXPECT_FALSE(writes.TakeNotice());
    }
    EXPECT_EQ(Files::Read(lines), "1\n");
    EXPECT_FALSE(fs::exists(record));
    EXPECT_EQ(settled, 0);

    engine.Step(FailedWrites::retryInterval + 1s);
    EXPECT_EQ(Files::Read(lines), "1\n2\n3\n");
    EXPECT_EQ(Files::Read(record), "new");
    EXPECT_FALSE(writes.IsFull());
    EXPECT_EQ(full, 1);
    EXPECT_EQ(settled, 1);
}

// No frame waits while the disk is busy, and a kill never finds a later write in place without an earlier one.
TEST_F(FailedWritesTest, ReplacedFilesGoInPlaceOnAThreadOfTheirOwnInTheOrderOfTheWrites) {
    const fs::path other = Folders::PersistentData() / "other.json";
    std::promise<void> busy;
    std::promise<void> free;
    const std::shared_future<void> freed = free.get_future().share();
    std::atomic<bool> held = false;
    std::mutex seen;
    std::vector<std::string> renamed;
    {
        const Files::ScopedFault watching([&](Files::Operation step, const fs::path& path) {
            if (step == Files::Operation::Open && !held.exchange(true)) {
                busy.set_value();
                freed.wait();
            }
            if (step == Files::Operation::Rename) {
                const std::lock_guard lock(seen);
                renamed.push_back(path.filename().string());
            }
            return false;
        });
        EXPECT_TRUE(writes.Replace(record, "1"));
        busy.get_future().wait();
        EXPECT_TRUE(writes.Replace(other, "2"));
        EXPECT_TRUE(writes.Replace(record, "3"));
        EXPECT_FALSE(fs::exists(record));
        EXPECT_EQ(writes.Kept(other), "2") << "a reader sees what waits";
        free.set_value();
        writes.WaitForWrites();
    }
    EXPECT_THAT(renamed, testing::ElementsAre("record.json", "other.json", "record.json"));
    EXPECT_EQ(Files::Read(record), "3");
    EXPECT_EQ(Files::Read(other), "2");
    EXPECT_FALSE(writes.Kept(record));
}

// Whoever waits for the disk to settle saves again once told, as a held grant does. Told while writes that land
// together are about to go in place, it would find its newer bytes put under their older ones.
TEST_F(FailedWritesTest, WhatASettledDiskSetsOffIsNotOvertakenByTheWritesThatWereGoing) {
    const fs::path other = Folders::PersistentData() / "other.json";
    writes.OpenJournal(Folders::PersistentData() / ".journal", Folders::PersistentData());
    int settled = 0;
    writes.onSettled.Connect(Lifetime::Forever(), [&] {
        ++settled;
        writes.Replace(other, "newer");
    });
    {
        const auto fault = FullDisk();
        writes.Replace(record, "refused");
        writes.WaitForWrites();
    }
    ASSERT_TRUE(writes.IsFull());
    // In place in the background, which settles the disk.
    writes.Replace(record, "taken");
    {
        const FailedWrites::Together together;
        writes.Replace(record, "together");
        writes.Replace(other, "older");
    }
    engine.Step(0.02s);
    writes.WaitForWrites();
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(Files::Read(record), "together");
    EXPECT_EQ(Files::Read(other), "newer");
}

// A kill is finished from the journal at the next start, so a newer save that goes into it at once would land there
// without the saves of other files that wait on a busy disk before it; a file dropped from it while its grant's bytes
// wait would leave the others of the grant to land alone, and so would one whose newer bytes no longer fit in it.
TEST_F(FailedWritesTest, WhatFollowsAGrantNeverLandsThroughTheJournalAheadOfWhatWaitedBeforeIt) {
    const fs::path folder = Folders::PersistentData();
    const fs::path goods = folder / "goods.json";
    const fs::path mark = folder / "mark.json";
    const fs::path other = folder / "other.json";
    const auto read = [](const fs::path& file) { return Files::TryRead(file).value_or("none"); };
    const std::string big(FailedWrites::journalHalfSize, 'x');
    writes.OpenJournal(folder / ".journal", folder);
    enum class Next { Saved, Forgotten, Outgrown };
    for (const Next next : {Next::Saved, Next::Forgotten, Next::Outgrown}) {
        const bool forgotten = next == Next::Forgotten;
        SCOPED_TRACE(forgotten                ? "a file of the grant forgotten"
                     : next == Next::Outgrown ? "a save of a file of the grant too big for the journal"
                                              : "a newer save of a file of the grant");
        RunAndKill([&] {
            // A busy disk: nothing is in place by the time the game is killed, unless something waits for it.
            const Files::ScopedFault slow([](Files::Operation step, const fs::path&) {
                if (step == Files::Operation::Rename) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                return false;
            });
            {
                // The file that the next step touches waits behind the other.
                const FailedWrites::Together together;
                writes.Replace(forgotten ? mark : goods, "granted");
                writes.Replace(forgotten ? goods : mark, "granted");
            }
            if (forgotten) {
                writes.Forget(goods);
            } else if (next == Next::Outgrown) {
                writes.Replace(goods, big);
            } else {
                writes.Replace(other, "saved");
                writes.Replace(goods, "newer");
            }
            raise(SIGKILL);
        });
        writes.LoseKept();
        writes.OpenJournal(folder / ".journal", folder);
        EXPECT_EQ(read(mark), "granted");
        if (forgotten) {
            EXPECT_EQ(read(goods), "granted");
        } else if (next == Next::Outgrown) {
            EXPECT_THAT(read(goods), testing::AnyOf("granted", big));
        } else if (read(goods) != "granted") {
            EXPECT_EQ(read(goods), "newer");
            EXPECT_EQ(read(other), "saved");
        }
        for (const fs::path& file : {goods, mark, other}) {
            fs::remove(file);
        }
    }
}

// A save that waited for room still gets the checked copy that stands in for a damaged file.
TEST_F(FailedWritesTest, AWriteWithACopyThatWaitedForRoomWritesBoth) {
    {
        const auto fault = FullDisk();
        writes.Replace(record, "saved", true);
        writes.WaitForWrites();
        EXPECT_TRUE(writes.IsFull());
        EXPECT_EQ(writes.Kept(record), "saved");
    }
    EXPECT_FALSE(fs::exists(Files::CopyOf(record)));
    engine.Step(FailedWrites::retryInterval + 1s);
    EXPECT_EQ(Files::Read(record), "saved");
    EXPECT_EQ(Files::ReadCopy(record), "saved");
}

// The file holds the bytes once the writing thread has put them in place; the wait for the disk comes later, on a
// thread of its own.
TEST_F(FailedWritesTest, ASyncThatTheDiskRefusesIsKeptAndWrittenAgain) {
    for (const bool ofTheFolder : {false, true}) {
        {
            const Files::ScopedFault fault([&](Files::Operation step, const fs::path& path) {
                return step == Files::Operation::Sync && (path == record.parent_path()) == ofTheFolder;
            });
            EXPECT_TRUE(writes.Replace(record, "saved", true));
            writes.WaitForWrites();
            EXPECT_EQ(Files::Read(record), "saved");
            EXPECT_EQ(Files::ReadCopy(record), "saved");
            engine.Step(0.02s);
            writes.WaitForSyncs();
            EXPECT_EQ(writes.Kept(record), "saved");
            engine.Step(FailedWrites::retryInterval + 1s);
            writes.WaitForSyncs();
            EXPECT_EQ(writes.Kept(record), "saved");
        }
        engine.Step(FailedWrites::retryInterval + 1s);
        writes.WaitForSyncs();
        EXPECT_FALSE(writes.HasKept());
        EXPECT_EQ(Files::Read(record), "saved");
    }
}

// Kept, the older bytes would be written again over the newer ones.
TEST_F(FailedWritesTest, ARefusedSyncOfAnOlderWriteLeavesTheNewerOne) {
    std::promise<void> newerWritten;
    std::shared_future<void> newer = newerWritten.get_future().share();
    std::atomic<int> syncs = 0;
    const Files::ScopedFault fault([&](Files::Operation step, const fs::path&) {
        if (step != Files::Operation::Sync || syncs++ > 0) {
            return false;
        }
        newer.wait();
        return true;
    });
    EXPECT_TRUE(writes.Replace(record, "older"));
    while (syncs == 0) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(writes.Replace(record, "newer"));
    newerWritten.set_value();
    writes.WaitForSyncs();
    EXPECT_FALSE(writes.HasKept());
    engine.Step(FailedWrites::retryInterval + 1s);
    EXPECT_EQ(Files::Read(record), "newer");
}

// A half-written line would be written again in front of the whole one.
TEST_F(FailedWritesTest, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
    Files::Append(lines, "first\n");
    {
        const Files::ScopedFault fault(
            [](Files::Operation step, const fs::path&) { return step == Files::Operation::Write; }, ENOSPC);
        EXPECT_THROW(Files::Append(lines, "second\n"), fs::filesystem_error);
    }
    EXPECT_EQ(Files::Read(lines), "first\n");
    EXPECT_EQ(fs::status(lines).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
} // namespace plinkary
