/*
 * Drives Manifest directly, with a settable clock and no server, to check path look-ups and what
 * survives a relaunch. A document goes out through SaveServerManifest and comes back when
 * PreInitialize runs on a reset singleton. The document file and its stamps in Preferences are
 * stored apart, so several tests damage or withhold one and check that the other is not trusted
 * alone.
 */
#include "gameserver/manifest/Manifest.h"

#include "engine/storage/Preferences.h"
#include "foundation/files/Files.h"
#include "foundation/time/DeviceClock.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

struct ManifestTest : testing::Test {
    ManifestTest() {
        // The source reads the member through this, so a test moves time by changing now. The
        // destructor has to clear it, or the clock would keep a pointer to a dead fixture.
        DeviceClock::SetSource([this] { return now; });
    }
    ~ManifestTest() override { DeviceClock::SetSource({}); }

    // The remote flag is set before PreInitialize, since it decides whether the saved document is
    // taken up.
    static Manifest& Relaunch(bool remote = true) {
        Manifest::Reset();
        Manifest::SetRemoteManifest(remote);
        Manifest::Instance().PreInitialize();
        return Manifest::Instance();
    }

    DateTime now{2025, 3, 1, 12, 0, 0, DateTimeKind::Utc};
    Engine engine;
};

TEST_F(ManifestTest, LookUpsGiveTheDefaultUnlessThePathLeadsToAValueOfThatType) {
    Manifest manifest;
    manifest.LoadFromString(R"({"a": {"b": 3, "list": [1]}})");

    EXPECT_EQ(manifest.GetValue(9, {"a", "b"}), 3);
    // In turn: a missing key, a step into a number, a value of another type, and no path at all.
    for (const KeyPath& keys : {KeyPath{"a", "c"}, KeyPath{"a", "b", "c"}, KeyPath{"a", "list"}, KeyPath{}}) {
        EXPECT_EQ(manifest.GetValue(9, keys), 9);
    }

    // Valid JSON that is no object also drops the document loaded before it.
    manifest.LoadFromString("[]");
    EXPECT_FALSE(manifest.HasManifest());
    EXPECT_EQ(manifest.ToJson(), "");
}

TEST_F(ManifestTest, ASavedDocumentReturnsWithItsStampsWhileTheManifestIsRemote) {
    Manifest& saved = Relaunch();
    const DateTime serverTime = now + 5min;
    saved.SetLastServerTimestamp(serverTime);
    saved.SaveServerManifest(ParseJson(R"({"manifest": {"expiryPeriod": 60}})"), "hash", "r1");
    saved.RecordCheck();
    saved.RenewExpiry();
    // The clock's noon in UTC: 638764272000000000 ticks of 100 ns since year 1, plus 2^62 as the
    // UTC mark.
    EXPECT_EQ(Preferences::Get().GetString("Tarnwell.Libraries.Nightloom.Manifest.timeOfLastCheck"),
              "5250450290427387904");
    // A launch with a local manifest ignores the saved document but leaves it in place, as the
    // next remote launch shows.
    EXPECT_FALSE(Relaunch(/*remote=*/false).HasManifest());

    Manifest& loaded = Relaunch();
    EXPECT_EQ(loaded.ToJson(), R"({"manifest":{"expiryPeriod":60}})");
    now += 59s;
    EXPECT_FALSE(loaded.HasManifestExpiryElapsed());
    now += 1s;
    EXPECT_TRUE(loaded.HasManifestExpiryElapsed());
    EXPECT_EQ(loaded.CurrentServerTimestamp(), serverTime + 60s);
    // This puts the clock one second before the moment of saving, where no server time can be
    // worked out.
    now -= 61s;
    EXPECT_EQ(loaded.CurrentServerTimestamp(), std::nullopt);

    loaded.InvalidateManifest();
    EXPECT_FALSE(Relaunch().HasManifest());
    EXPECT_EQ(Manifest::Instance().RevisionID(), "r1");
}

TEST_F(ManifestTest, AHashIsNeverPairedWithAnotherDocument) {
    Relaunch().SaveServerManifest({{"v", 1}}, "first", "");
    {
        // Only the write step fails, so the second save throws and both the first document and its
        // hash must remain.
        const Files::ScopedFault fullDisk([](Files::Operation step, auto&) { return step == Files::Operation::Write; });
        EXPECT_ANY_THROW(Manifest::Instance().SaveServerManifest({{"v", 2}}, "second", ""));
    }
    EXPECT_EQ(Relaunch().Hash(), "first");
    EXPECT_EQ(Manifest::Instance().GetValue(0, {"v"}), 1);

    Files::WriteAtomically(Manifest::LocalPath(), "{damaged");
    EXPECT_EQ(Relaunch().Hash(), "");
    Files::Remove(Manifest::LocalPath());
    EXPECT_EQ(Relaunch().Hash(), "");
}

TEST_F(ManifestTest, ADocumentSentWithAnEmptyHashComesBackWithIt) {
    Relaunch().SaveServerManifest({{"v", 1}}, "", "");
    EXPECT_EQ(Relaunch().GetValue(0, {"v"}), 1);

    Manifest::Instance().SaveServerManifest({{"v", 2}}, "first", "");
    Manifest::Instance().SaveServerManifest({{"v", 3}}, "", "");
    EXPECT_EQ(Relaunch().GetValue(0, {"v"}), 3);
    EXPECT_EQ(Manifest::Instance().Hash(), "");
}

} // namespace
} // namespace plinkary
