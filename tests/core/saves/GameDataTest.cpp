/*
 * Checks how records travel between memory, the encrypted files, their copies and the cloud
 * profile, and what is left when the disk refuses, a file is damaged or the process is killed.
 * Saves are handed to a writing thread, so tests call Landed() before they look at a file, and
 * Reload() to see what a new start would find. Faults are injected through Files::ScopedFault,
 * which sees an operation before it happens and may refuse it. StepOrder uses the same hook to
 * delay one file and so bring out a wrong order between threads. Bytes that the disk refused are
 * kept by FailedWrites until Retry() or a later save writes them.
 */
#include "core/inventory/UserInventory.h"
#include "core/player/AccountRecords.h"
#include "core/player/UserProfile.h"
#include "core/saves/SimpleCrypto.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/Random.h"
#include "foundation/Settings.h"
#include "foundation/files/Copies.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"
#include "support/Damage.h"
#include "support/TestLog.h"
#include "support/game/SavedGameTest.h"

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace plinkary {
namespace {

namespace fs = std::filesystem;
using Files::Operation;

/// The names of the files that go in place or are removed, in the order in which they do. The first step of each
/// held name waits until its overtaker has gone, or for half a second: long enough for a step that may overtake it to
/// do so.
class StepOrder {
public:
    StepOrder(std::string held, std::string overtaker)
        : _heldUntil{{std::move(held), std::move(overtaker)}},
          _watching([this](Operation operation, const fs::path& path) {
              if (operation == Operation::Rename || operation == Operation::Remove) {
                  Take(path.filename().string());
              }
              // Nothing is refused: the hook just records and delays.
              return false;
          }) {}

    /// Before the steps begin.
    void AlsoHold(std::string held, std::string overtaker) {
        // Take() walks this list and gives up the mutex while it waits, so an entry added then
        // could move the list under it.
        const std::lock_guard lock(_mutex);
        _heldUntil.emplace_back(std::move(held), std::move(overtaker));
    }
    /// A step of the test's own, which a held name may wait for.
    void Mark(const std::string& name) { Take(name); }

    /// Past the last step when it has not happened.
    std::ptrdiff_t IndexOf(std::string_view name) {
        const std::lock_guard lock(_mutex);
        // A missing first name makes an EXPECT_LT of two indexes fail, since no index is greater
        // than the number of steps.
        return std::ranges::find(_steps, name) - _steps.begin();
    }

private:
    void Take(const std::string& name) {
        std::unique_lock lock(_mutex);
        // Reads the steps, so the mutex must be held; wait_for holds it again whenever it calls
        // this.
        const auto seen = [&](const std::string& step) { return std::ranges::find(_steps, step) != _steps.end(); };
        for (const auto& [held, overtaker] : _heldUntil) {
            if (name == held && !seen(held)) {
                // The wait frees the mutex, so another thread can record the overtaker meanwhile.
                // Where the order is right the overtaker does not come, the half second runs out
                // and the step goes ahead.
                _changed.wait_for(lock, 0.5s, [&] { return seen(overtaker); });
            }
        }
        // Recorded after the wait, so a file that did overtake gets the lower index.
        _steps.push_back(name);
        _changed.notify_all();
    }

    std::vector<std::pair<std::string, std::string>> _heldUntil;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _steps;
    // Declared last, so that the hook is set up after the members it uses and is destroyed before
    // them.
    Files::ScopedFault _watching;
};

class GameDataTest : public SavedGameTest {
protected:
    static fs::path FileOf(const std::string& type) {
        return Folders::PersistentData() / "Profiles" / "default" / (type + ".dat");
    }
    // Outside the profile folders, which is why these records can outlive a deleted profile.
    static fs::path GlobalFile() { return Folders::PersistentData() / "Global.dat"; }

    /// Saves go in place on the writing thread; what looks at the disk, or changes it behind the store, waits for them.
    static void Landed() { FailedWrites::Get().WaitForWrites(); }
    static std::string TextIn(const fs::path& file) {
        Landed();
        return Cipher().Decrypt(Files::Read(file));
    }
    // Writes the file alone, without a copy. The text is encrypted with the right key even when it
    // is damaged JSON, so such a test reaches the parser and not just the decryption.
    static void Put(const fs::path& file, const std::string& text) {
        Landed();
        Files::WriteAtomically(file, Cipher().Encrypt(text));
    }
    // The fault covers files of any path and lasts as long as the returned object, so callers keep
    // it in a block of its own.
    static Files::ScopedFault Failing(Operation failing) {
        return Files::ScopedFault([failing](Operation operation, const fs::path&) { return operation == failing; });
    }

    // Fetched anew at each call, so that after Reload() it refers to the record of the new store.
    static int& Version() { return Record<UserBrainCloud>().dataVersion; }
    static void SaveVersion(int version) {
        Version() = version;
        Record<UserBrainCloud>().Save();
        Landed();
    }
    static bool& Agreed() { return Saves().GetGlobalData<GlobalGDPR>()->agreedGDPR; }

    /// Every record exists, a few with values of their own, and all are saved.
    static std::string SaveEveryRecord() {
        RecordSlots& records = Saves().CurrentProfile()->Records();
        // A record that was not created has no file, and EveryFile() counts on one for each slot.
        for (std::size_t i = 0; i < records.Size(); ++i) {
            records.Create(i);
        }
        // Values unlike those of a fresh record, so that a loss shows in the comparison.
        Version() = 230;
        Record<UserInventory>().inventoryQuantities["currency"] = 59'220;
        Record<UserInventory>().grantedTransactions = {"purchase-1", "purchase-2"};
        Agreed() = true;
        Saves().SaveProfileData();
        Saves().SaveGlobalData(true);
        Landed();
        return Saves().GetProfileAsJson();
    }
    static std::vector<fs::path> EveryFile() {
        std::vector<fs::path> files{GlobalFile()};
        const RecordSlots& records = Saves().CurrentProfile()->Records();
        for (std::size_t i = 0; i < records.Size(); ++i) {
            files.push_back(FileOf(std::string(records.Slot(i).type->name)));
        }
        return files;
    }

private:
    static SimpleCrypto Cipher() { return SimpleCrypto(Settings::Get("saveFileKey")); }
};

TEST(SimpleCryptoTest, TheKeyAdvancesByBytes) {
    // The text is the bytes C3 A9 61 61 and the key runs 01 02 03 01, which gives C2 AB 62 60. The
    // expected literal is split because the "b" would otherwise be read as part of the hex escape.
    EXPECT_EQ(SimpleCrypto("\x01\x02\x03").Encrypt("éaa"), "\xC2\xAB"
                                                           "b`");
}

// The key is applied a block of whole keys at a time; it must run on across the blocks as it does byte by byte.
TEST(SimpleCryptoTest, TheKeyRunsOnAcrossLongTexts) {
    const std::string key = "\x01\x02\x03\x04\x05\x06\x07";
    // 259 is 37 whole keys of 7 bytes, tried with one byte less and one more. 1000 ends in the
    // middle of a key.
    for (const std::size_t length : {0, 1, 258, 259, 260, 1000}) {
        std::string text(length, ' ');
        std::string expected(length, ' ');
        for (std::size_t i = 0; i < length; ++i) {
            // 31 is odd, so 256 steps in a row pass through every byte value, zero included.
            text[i] = static_cast<char>(i * 31);
            expected[i] = static_cast<char>(text[i] ^ key[i % key.size()]);
        }
        EXPECT_EQ(SimpleCrypto(key).Encrypt(text), expected) << length;
        EXPECT_EQ(SimpleCrypto(key).Decrypt(expected), text) << length;
    }
}

TEST_F(GameDataTest, ARecordReachesItsOwnPrivateFileOnlyWhenSaved) {
    Record<UserProfile>().profile->name = "Never saved";
    SaveVersion(7);

    const fs::path file = FileOf("UserBrainCloud");
    // The changed profile has no file here, since it was not saved.
    EXPECT_THAT(Files::List(file.parent_path()), testing::ElementsAre(file));
    EXPECT_EQ(TextIn(file), R"({"pushToken":"","dataVersion":7,"lastEnableMatchMaking":0})");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);

    Reload();
    EXPECT_EQ(Version(), 7);
    EXPECT_EQ(Record<UserProfile>().profile->name, "");
}

TEST_F(GameDataTest, EveryListedRecordReadsBackAsItWasWritten) {
    RecordSlots& records = Saves().CurrentProfile()->Records();
    for (std::size_t i = 0; i < records.Size(); ++i) {
        records.Create(i);
    }
    const std::string before = Saves().GetProfileAsJson();
    Saves().SaveProfileData();
    Reload();
    EXPECT_EQ(Saves().GetProfileAsJson(), before);
}

TEST_F(GameDataTest, MembersOfANewerBuildSurviveASave) {
    // The member is found in spite of its case and the white space around the object: 3 is read,
    // and one more is saved as 4.
    Put(FileOf("UserBrainCloud"), " \n{\"future\":[1],\"DATAVERSION\":3}\n");
    Put(GlobalFile(), R"({"futureRecord":{"a":1},"globalGDPR":{"agreedGDPR":false}})");
    Reload();
    SaveVersion(Version() + 1);
    Agreed() = true;
    Saves().SaveGlobalData(true);

    Reload();
    EXPECT_EQ(Version(), 4);
    EXPECT_TRUE(Agreed());
    EXPECT_THAT(TextIn(FileOf("UserBrainCloud")), testing::HasSubstr(R"("future":[1])"));
    EXPECT_THAT(TextIn(GlobalFile()), testing::HasSubstr(R"("futureRecord":{"a":1})"));
    // After the record's own members, as a value updated with them dumps.
    EXPECT_EQ(TextIn(FileOf("UserBrainCloud")),
              R"({"pushToken":"","dataVersion":4,"lastEnableMatchMaking":0,"future":[1]})");
    EXPECT_EQ(TextIn(GlobalFile()),
              R"({"overlayDialogConfig":null,"tutorialConfig":null,"localNotificationUserData":null,)"
              R"("forceUpdate":null,"globalGDPR":{"agreedGDPR":true},"futureRecord":{"a":1}})");
}

TEST_F(GameDataTest, ADamagedFileCostsOnlyItsRecordsAndIsKeptAside) {
    SaveVersion(7);
    // An empty file, an array in place of an object, an object cut short and a member of the wrong
    // type. With a brace put before it, none of them is valid JSON for the global file either.
    for (const std::string damaged : {"", "[]", R"({"access_token":"secret)", R"({"granted_permissions":"secret"})"}) {
        Put(FileOf("UserFacebookProfile"), damaged);
        Put(GlobalFile(), "{" + damaged);
        Reload();
        EXPECT_EQ(Version(), 7);
        EXPECT_EQ(Record<UserFacebookProfile>().access_token, "");

        // These saves put fresh files in place, yet the damaged text must still be found beside
        // them.
        Saves().SaveProfileData<UserFacebookProfile>();
        Saves().SaveGlobalData(true);
        EXPECT_EQ(TextIn(FileOf("UserFacebookProfile") += ".damaged"), damaged);
        EXPECT_EQ(TextIn(GlobalFile() += ".damaged"), "{" + damaged);
    }
    EXPECT_EQ(TestLog::Count("Can not load data of type: UserFacebookProfile at path: "), 4);
    EXPECT_EQ(TestLog::Count("Can not load data of type: GlobalData"), 4);
    // A damaged file may hold a token, so its contents must stay out of the messages.
    EXPECT_FALSE(TestLog::Contains("secret"));
}

TEST_F(GameDataTest, EveryRecordOutlivesADamagedFile) {
    for (const Damage damage : everyDamage) {
        const std::string before = SaveEveryRecord();
        for (const fs::path& file : EveryFile()) {
            // Just the files themselves are damaged; the records have to come from the copies.
            Inflict(damage, file);
        }
        Reload();
        EXPECT_EQ(Saves().GetProfileAsJson(), before) << NameOf(damage);
        EXPECT_TRUE(Agreed()) << NameOf(damage);
        EXPECT_FALSE(Saves().HasLostRecords()) << NameOf(damage);

        // Mended as they were read, with the damaged files set aside: the copies may go next.
        for (const fs::path& file : EveryFile()) {
            // The other way round: this passes only if the previous load wrote the files whole
            // again from the copies.
            Inflict(damage, Files::CopyOf(file));
        }
        Reload();
        EXPECT_EQ(Saves().GetProfileAsJson(), before) << NameOf(damage);
        EXPECT_TRUE(Agreed()) << NameOf(damage);
        if (damage != Damage::FlippedByte) {
            EXPECT_TRUE(fs::exists(FileOf("UserInventory") += ".damaged")) << NameOf(damage);
        }
    }
    EXPECT_EQ(TestLog::Count("Can not load data of type: UserInventory at path: "), 4);
}

TEST_F(GameDataTest, AFileOfAnEarlierBuildGainsItsCopyAsItIsRead) {
    Put(FileOf("UserBrainCloud"), R"({"dataVersion":7})");
    Put(GlobalFile(), R"({"globalGDPR":{"agreedGDPR":true}})");
    Reload();
    for (const fs::path& file : {FileOf("UserBrainCloud"), GlobalFile()}) {
        // The files had no copies when they were put there. With them emptied, the values can come
        // only from copies made by the Reload() above.
        Inflict(Damage::Empty, file);
    }
    Reload();
    EXPECT_EQ(Version(), 7);
    EXPECT_TRUE(Agreed());
}

TEST_F(GameDataTest, ARecordLostWithItsCopyWaitsForTheCloudCopyAcrossRestarts) {
    const std::string before = SaveEveryRecord();
    const auto cloud = Deserialize<std::shared_ptr<ProfileData>>(before);
    Inflict(Damage::Truncated, FileOf("UserInventory"));
    Inflict(Damage::Garbage, Files::CopyOf(FileOf("UserInventory")));
    // Whole and the same in both, but not of this key.
    Files::WriteWithCopy(FileOf("UserBrainCloud"), "{\"dataVersion\":1}");
    Reload();
    // A record with neither a whole file nor a whole copy starts fresh and is marked as lost.
    EXPECT_TRUE(Saves().HasLostRecords());
    EXPECT_FALSE(Record<UserInventory>().Contains("currency"));
    EXPECT_EQ(Version(), 0);
    Record<UserInventory>().inventoryQuantities["stars"] = 1;
    Saves().SaveProfileData();
    EXPECT_TRUE(fs::exists(FileOf("UserBrainCloud") += ".damaged"));
    Reload();
    EXPECT_TRUE(Saves().HasLostRecords()) << "a record saved fresh still holds less than the cloud copy";

    // Held across the restore as a service would hold it: the values must be filled into this
    // object, since a replacement would leave the holder with the old one.
    const auto held = Saves().GetProfileData<UserInventory>();
    Saves().RestoreLostRecords(cloud.get());
    EXPECT_EQ(held->inventoryQuantities.at("currency"), 59'220) << "restored in the record that services hold";
    EXPECT_FALSE(Saves().HasLostRecords());
    Reload();
    EXPECT_FALSE(Saves().HasLostRecords());
    // The comparison covers the whole profile, so the stars saved in between have given way to the
    // record from the cloud copy.
    EXPECT_EQ(Saves().GetProfileAsJson(), before);
}

// A kill between them would leave the fresh record unmarked: it would never be filled in from the cloud copy, and the
// next upload would spread the loss.
TEST_F(GameDataTest, ALostMarkGoesOnlyOnceTheRecordGivenBackIsInPlace) {
    const std::string before = SaveEveryRecord();
    // A lost record is given back in two ways, and both must remove the mark last.
    for (const bool adopted : {false, true}) {
        SCOPED_TRACE(adopted ? "the cloud profile adopted" : "the lost record restored");
        Inflict(Damage::Truncated, FileOf("UserInventory"));
        Inflict(Damage::Garbage, Files::CopyOf(FileOf("UserInventory")));
        Reload();
        Record<UserInventory>().inventoryQuantities["stars"] = 1;
        Saves().SaveProfileData();
        Landed();
        // Without a mark there would be no removal to compare with.
        ASSERT_TRUE(fs::exists(FileOf("UserInventory").parent_path() / ".UserInventory.dat.lost"));
        {
            // Holds back the record's file, so that a removal not tied to it would come first.
            StepOrder order("UserInventory.dat", ".UserInventory.dat.lost");
            const auto cloud = Deserialize<std::shared_ptr<ProfileData>>(before);
            if (adopted) {
                Saves().SetProfileData(Saves().GetCurrentProfileName(), cloud);
            } else {
                Saves().RestoreLostRecords(cloud.get());
            }
            // Inside the block, because the steps are recorded only while the StepOrder exists.
            Landed();
            EXPECT_LT(order.IndexOf("UserInventory.dat"), order.IndexOf(".UserInventory.dat.lost"));
        }
        Reload();
        EXPECT_FALSE(Saves().HasLostRecords());
        EXPECT_EQ(Record<UserInventory>().inventoryQuantities.at("currency"), 59'220);
    }
}

TEST_F(GameDataTest, OnlyStaleUnfinishedWritesAreCleanedAtStart) {
    const fs::path folder = FileOf("UserInventory").parent_path();
    const fs::path stale = folder / ".partial-a1B2c3";
    const fs::path fresh = folder / ".partial-d4E5f6";
    const fs::path foreign = folder / ".partial-of-someone-else";
    // Each of the other two fails one condition: the fresh file has the name of an unfinished
    // write but is too new, and the foreign one is old enough but named otherwise. Only the stale
    // file meets both.
    for (const fs::path& file : {stale, fresh, foreign}) {
        Files::WriteAtomically(file, "half");
    }
    for (const fs::path& file : {stale, foreign}) {
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    Reload();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh)) << "it may belong to a write under way";
    EXPECT_TRUE(fs::exists(foreign));
}

TEST_F(GameDataTest, AFileThatCouldNotBeReadOnceLoadsNextTime) {
    SaveVersion(7);
    {
        // Ends before the second Reload(), which can then read the file.
        const auto fault = Failing(Operation::Read);
        Reload();
    }
    EXPECT_EQ(Version(), 0);
    Reload();
    EXPECT_EQ(Version(), 7);
    // A failed read says nothing about the contents, so the record must not be marked as lost.
    EXPECT_FALSE(Saves().HasLostRecords());
}

TEST_F(GameDataTest, ARefusedSaveLeavesTheLastGoodFileAndIsWrittenWhenTheDiskTakesIt) {
    SaveVersion(1);
    int version = 1;
    // Each step at which a write can be refused, with versions 2 to 5, so that no round can pass
    // on a value from the one before.
    for (const Operation step : {Operation::Open, Operation::Write, Operation::Rename, Operation::Sync}) {
        ++version;
        {
            const auto fault = Failing(step);
            Version() = version;
            // The refusal comes from the writing thread, or from the syncing thread once the file holds the bytes.
            EXPECT_TRUE(Record<UserBrainCloud>().Save());
            FailedWrites::Get().WaitForSyncs();
            EXPECT_TRUE(FailedWrites::Get().Kept(FileOf("UserBrainCloud")));
            // With the fault still in force the retry is refused too, and the file keeps version
            // 1. A failed sync comes after the rename, when the file may already hold the new
            // bytes.
            if (step != Operation::Sync) {
                FailedWrites::Get().Retry();
                EXPECT_THAT(TextIn(FileOf("UserBrainCloud")), testing::HasSubstr(R"("dataVersion":1,)"));
            }
            // A store made anew, as after a reboot, reads what the disk has not taken yet.
            Reload();
            EXPECT_EQ(Version(), version);
        }
        FailedWrites::Get().Retry();
        FailedWrites::Get().WaitForSyncs();
        EXPECT_FALSE(FailedWrites::Get().HasKept());
        EXPECT_THAT(TextIn(FileOf("UserBrainCloud")), testing::HasSubstr(fmt::format(R"("dataVersion":{},)", version)));
        // Back to 1, which the next round expects to find in the file.
        SaveVersion(1);
    }
}

TEST_F(GameDataTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
    // A long token of one letter, chosen by the version: version 27 gives 50,000 times "b". A file
    // cut short or mixed from two saves would not match its version.
    const auto tokenOf = [](int version) { return std::string(50'000, static_cast<char>('a' + version % 26)); };
    const auto saveNext = [&](bool inBackground) {
        // Set before either branch raises the version, so token and version belong together in
        // each save.
        Record<UserBrainCloud>().pushToken = tokenOf(Version() + 1);
        if (inBackground) {
            ++Version();
            // Saves a copy of the record, so that the changes of the next round do not reach it
            // while it is being written.
            Saves().SaveProfileDataInBackground(std::make_shared<UserBrainCloud>(Record<UserBrainCloud>()));
        } else {
            SaveVersion(Version() + 1);
        }
    };
    // A whole record is in place before the first kill, so there is something to fall back on.
    saveNext(false);
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int before = Version();
        // Only the writer ever saves in the background, so that its thread is its own.
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        // The child stays in this loop until it is killed and so does not run the rest of the
        // test. Odd attempts save in the background, even ones wait for each save.
        while (writer == 0) {
            saveNext(attempt % 2 == 1);
        }
        // Up to 15 milliseconds, so that the kills fall at different points of a save.
        usleep(static_cast<useconds_t>(Random::Range(0, 15'000)));
        kill(writer, SIGKILL);
        // The writer must be gone before its files are read, or it could still change them.
        waitpid(writer, nullptr, 0);

        Reload();
        // The kill may come before any save is finished, so the version may stand still but not go
        // back.
        ASSERT_GE(Version(), before);
        // Compared with == inside ASSERT_TRUE, so that a failure does not print two tokens of
        // 50,000 characters.
        ASSERT_TRUE(Record<UserBrainCloud>().pushToken == tokenOf(Version()));
    }
}

TEST_F(GameDataTest, ASaveInTheBackgroundArrivesAndALaterSaveWins) {
    Version() = 1;
    Saves().SaveProfileDataInBackground(std::make_shared<UserBrainCloud>(Record<UserBrainCloud>()));
    // No wait before it: a save already handed over must be found by the new store.
    Reload();
    EXPECT_EQ(Version(), 1);

    for (int version = 2; version < 50; ++version) {
        Version() = version;
        Saves().SaveProfileDataInBackground(std::make_shared<UserBrainCloud>(Record<UserBrainCloud>()));
    }
    // Saved while the store's thread may still be writing an older one, and collected by the next save before the
    // newer one is in place.
    Version() = 100;
    Record<UserBrainCloud>().Save();
    Saves().SaveProfileData<UserInventory>();
    Reload();
    EXPECT_EQ(Version(), 100);

    {
        const auto fault = Failing(Operation::Write);
        Version() = 101;
        Saves().SaveProfileDataInBackground(std::make_shared<UserBrainCloud>(Record<UserBrainCloud>()));
        Reload();
        // The new store reads the refused bytes, while the file itself still holds version 100.
        EXPECT_EQ(Version(), 101);
        EXPECT_THAT(TextIn(FileOf("UserBrainCloud")), testing::HasSubstr(R"("dataVersion":100,)"));
    }
    // A save of the record while the refused one waits replaces it.
    Version() = 102;
    Saves().SaveProfileDataInBackground(std::make_shared<UserBrainCloud>(Record<UserBrainCloud>()));
    Saves().FlushSaves();
    // Must not bring back version 101, which the save of 102 has replaced.
    FailedWrites::Get().Retry();
    Reload();
    EXPECT_EQ(Version(), 102);
    EXPECT_FALSE(FailedWrites::Get().HasKept());
}

// A save in the background, such as the round's backup cleared once its turn is saved, lands after the saves handed
// over before it: a kill must not find the backup cleared and the turn not yet in place.
TEST_F(GameDataTest, ASaveInTheBackgroundDoesNotOvertakeTheSavesBeforeIt) {
    StepOrder order("UserInventory.dat", "UserBrainCloud.dat");
    Record<UserInventory>().inventoryQuantities["currency"] = 5;
    Record<UserInventory>().Save();
    Version() = 8;
    Saves().SaveProfileDataInBackground(std::make_shared<UserBrainCloud>(Record<UserBrainCloud>()));
    Saves().FlushSaves();
    EXPECT_LT(order.IndexOf("UserInventory.dat"), order.IndexOf("UserBrainCloud.dat"));
}

// It waits for the saves handed over before it, and for none after it: a stream of saves would keep it from the disk.
TEST_F(GameDataTest, ASaveInTheBackgroundWaitsOnlyForTheSavesBeforeIt) {
    StepOrder order("UserInventory.dat", "later save handed over");
    // Were the background save to wait for the global one as well, this hold would run out and
    // Global.dat would go first.
    order.AlsoHold("Global.dat", "UserBrainCloud.dat");
    Record<UserInventory>().inventoryQuantities["currency"] = 5;
    Record<UserInventory>().Save();
    Version() = 8;
    Saves().SaveProfileDataInBackground(std::make_shared<UserBrainCloud>(Record<UserBrainCloud>()));
    Agreed() = true;
    Saves().SaveGlobalData(true);
    // Lets the inventory go in place only now, so the background save is still waiting when the
    // later save is handed over.
    order.Mark("later save handed over");
    Saves().FlushSaves();
    EXPECT_LT(order.IndexOf("UserInventory.dat"), order.IndexOf("UserBrainCloud.dat"));
    EXPECT_LT(order.IndexOf("UserBrainCloud.dat"), order.IndexOf("Global.dat"));
}

// Adopting a cloud profile removes what the previous account left: a kill must not find those files gone and the
// adopted records not yet in place.
TEST_F(GameDataTest, AFileIsDeletedOnlyAfterTheSavesBeforeIt) {
    SaveVersion(7);
    Record<UserInventory>().inventoryQuantities["currency"] = 500;
    Record<UserInventory>().Save();
    // The inventory's own save must be over before recording begins, or its rename would be taken
    // for the removal.
    Landed();
    StepOrder order("UserBrainCloud.dat", "UserInventory.dat");
    // Holds no inventory, so adopting it removes the inventory file of the profile it replaces.
    const auto cloud = Deserialize<std::shared_ptr<ProfileData>>(R"({"userBrainCloud":{"dataVersion":9}})");
    Saves().SetProfileData(Saves().GetCurrentProfileName(), cloud);
    Landed();
    EXPECT_LT(order.IndexOf("UserBrainCloud.dat"), order.IndexOf("UserInventory.dat"));
    EXPECT_FALSE(fs::exists(FileOf("UserInventory")));
}

TEST_F(GameDataTest, ASaveOfWhatTheFileHoldsNeedsNoDiskAndAnythingElseIsWrittenOrTold) {
    SaveVersion(1);
    FailedWrites::Get().WaitForSyncs();
    // Atomic, because the hook runs on the threads that write and sync.
    std::atomic<int> asked = 0;
    {
        // True at each call, so it counts the operations and refuses them all.
        const Files::ScopedFault refusing([&](Operation, const fs::path&) { return ++asked > 0; });
        EXPECT_TRUE(Record<UserBrainCloud>().Save());
        EXPECT_EQ(asked, 0) << "the file and its copy hold these bytes already";
        Version() = 2;
        Record<UserBrainCloud>().Save();
        Landed();
        EXPECT_TRUE(FailedWrites::Get().Kept(FileOf("UserBrainCloud")));
        // The refused bytes wait to be written, so the file's own are written again too, and refused.
        Version() = 1;
        asked = 0;
        Record<UserBrainCloud>().Save();
        Landed();
        EXPECT_GT(asked, 0);
        EXPECT_TRUE(FailedWrites::Get().Kept(FileOf("UserBrainCloud")));
    }
    FailedWrites::Get().Retry();
    FailedWrites::Get().WaitForSyncs();
    EXPECT_FALSE(FailedWrites::Get().HasKept());

    // A save in the background leaves other bytes in the file than the last save put there.
    SaveVersion(1);
    Version() = 3;
    Saves().SaveProfileDataInBackground(Record<UserBrainCloud>());
    Saves().FlushSaves();
    // The same bytes as the last SaveVersion(1), but the file holds version 3 by now, so the save
    // must not be skipped.
    SaveVersion(1);
    Reload();
    EXPECT_EQ(Version(), 1);

    // A refused sync waits to be written again: a save of the same bytes writes them now.
    FailedWrites::Get().WaitForSyncs();
    {
        const Files::ScopedFault syncing([&](Operation operation, const fs::path&) {
            // Counts the opened files and refuses just the syncs, so the bytes do reach the file.
            asked += operation == Operation::Open;
            return operation == Operation::Sync;
        });
        SaveVersion(4);
        FailedWrites::Get().WaitForSyncs();
        ASSERT_TRUE(FailedWrites::Get().Kept(FileOf("UserBrainCloud")));
        asked = 0;
        EXPECT_TRUE(Record<UserBrainCloud>().Save());
        Landed();
        EXPECT_GT(asked, 0);
        FailedWrites::Get().WaitForSyncs();
    }
    FailedWrites::Get().Retry();
    FailedWrites::Get().WaitForSyncs();
    EXPECT_FALSE(FailedWrites::Get().HasKept());
    EXPECT_THAT(TextIn(Files::CopyOf(FileOf("UserBrainCloud"))), testing::HasSubstr(R"("dataVersion":4,)"));
}

TEST_F(GameDataTest, GlobalSavesOfOneFrameShareAWrite) {
    Saves().SaveGlobalData();
    Saves().SaveGlobalData();
    // Changed after both calls and still saved: the write takes the values as they are when the
    // frame runs.
    Agreed() = true;
    EXPECT_FALSE(fs::exists(GlobalFile()));
    RunFrame();
    EXPECT_EQ(TestLog::Count("Start schedule Save: "), 1);
    Reload();
    EXPECT_TRUE(Agreed());

    Saves().SaveGlobalData();
    Saves().SaveGlobalData(true);
    // The forced save must be in place before the file is removed, or the writing thread could put
    // it back.
    Landed();
    fs::remove(GlobalFile());
    RunFrame();
    EXPECT_FALSE(fs::exists(GlobalFile())) << "The forced save should have cancelled the scheduled one";
}

TEST_F(GameDataTest, AFailedScheduledSaveDoesNotBlockTheNext) {
    {
        const auto fault = Failing(Operation::Write);
        Saves().SaveGlobalData();
        RunFrame();
        Landed();
    }
    EXPECT_FALSE(fs::exists(GlobalFile()));
    // Were the failed save still counted as scheduled, this call would start nothing and no file
    // would appear.
    Saves().SaveGlobalData();
    RunFrame();
    Landed();
    EXPECT_TRUE(fs::exists(GlobalFile()));
}

TEST_F(GameDataTest, AnAdoptedProfileInheritsOnlyTheCredentials) {
    Record<UserInventory>().inventoryQuantities["currency"] = 500;
    Record<UserAppleProfile>().idToken = "token";
    // The cloud profile gives its inventory as null, so the currency of the old one must go, while
    // the Apple token, a credential, is carried over.
    const auto cloudCopy = Deserialize<std::shared_ptr<ProfileData>>(
        R"({"userBrainCloud":{"dataVersion":9},"userInventory":null,"name":"../../elsewhere"})");
    Saves().SetProfileData(cloudCopy->name, cloudCopy);

    Reload();
    EXPECT_EQ(Version(), 9);
    EXPECT_FALSE(Record<UserInventory>().Contains("currency"));
    EXPECT_EQ(Record<UserAppleProfile>().idToken, "token");
}

TEST_F(GameDataTest, TheSummaryCopyHoldsNoPrivateRecord) {
    // Fetching the record is enough to create it; records that do not exist are null and left out
    // of the summary.
    Record<UserProfile>();
    Record<UserFacebookProfile>().access_token = "secret";
    const Json summary =
        ToJsonValue(Saves().CurrentProfile(), {.filter = MemberFilter::PlayerSummaryOnly, .omitNulls = true});
    EXPECT_EQ(summary.size(), 2u);
    EXPECT_TRUE(summary.contains("name") && summary.contains("userProfile"));
}

TEST_F(GameDataTest, DeletingTheProfileLeavesTheInstallsRecords) {
    SaveVersion(7);
    Agreed() = true;
    Saves().SaveGlobalData(true);
    // A name that is not the current profile's leaves the loaded records alone.
    Saves().DeleteProfileData("someone else");
    EXPECT_EQ(Version(), 7);

    const auto held = Saves().GetProfileData<UserBrainCloud>();
    Saves().DeleteProfileData("default");
    EXPECT_THROW(Version(), ProfileDataNotLoadedException);
    // A service may still hold a record of the deleted profile. Saving it must not bring the file
    // back, as the version of 0 below shows.
    held->Save();
    Reload();
    EXPECT_EQ(Version(), 0);
    EXPECT_TRUE(Agreed());
}

TEST_F(GameDataTest, ProfilesAreKeptApartAndStartFromPrototypes) {
    Version() = 7;
    Saves().AddPrototypeData("UserBrainCloud", R"({"dataVersion":100})");
    // Version 7 was not saved by the test itself, so it comes back below only because the switch
    // saves the old profile first.
    Saves().SwitchProfile("second", /*saveBefore=*/true);
    // A profile without a file of its own starts from the prototype, whereas the default one reads
    // its saved 7.
    EXPECT_EQ(Version(), 100);
    Saves().LoadDefaultProfileData();
    EXPECT_EQ(Version(), 7);

    Saves().CreateProfileData("whole");
    // Its save may still wait to go in place.
    Saves().CreateProfileDataFromSource("whole", "copied");
    Saves().CreateProfileData("default");
    // Creating "default" again adds no second entry, and "second", which was not saved, is not
    // listed.
    EXPECT_EQ(Saves().GetProfileNames(), (std::vector<std::string>{"copied", "default", "whole"}));

    EXPECT_THROW(Saves().LoadOrCreateProfileData(""), ProfileNameIsNullException);
    EXPECT_THROW(Saves().LoadOrCreateProfileData("../up"), std::invalid_argument);
}

} // namespace
} // namespace plinkary
