/*
 * Runs the whole start-up of the game and checks what the player sees, the order of the jobs and
 * how content is fetched, replaced and repaired. A test prepares the next start from outside by
 * publishing bundles, asking for a foreground update, dropping requests or damaging files. It then
 * calls Boot, Reboot or Relaunch and reads the result from the log, the screen, the request counts
 * and the content folder. The order of these steps matters, because a fault or flag has to be in
 * place before the job that meets it.
 */
#include "app/OnlineServices.h"
#include "app/startup/DownloadManifestJob.h"
#include "app/startup/GameBootstrapConfig.h"
#include "content/bundles/AssetManagerEx.h"
#include "content/startup/ContentJobs.h"
#include "content/startup/DownloadContent.h"
#include "core/config/PVGameDatabase.h"
#include "core/player/UserProfile.h"
#include "core/saves/GameData.h"
#include "core/startup/Bootstrap.h"
#include "core/state/MemCached.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "gameserver/gameservice/GameService.h"
#include "gameserver/manifest/Manifest.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"
#include "support/game/PublishedBundles.h"
#include "ui/manager/UIManager.h"
#include "ui/scenes/MarkRef.h"
#include "ui/startup/LoadingLayer.h"

#include <iterator>
#include <span>
#include <sstream>

namespace plinkary {
namespace {

// The message of a download that failed in the foreground. Tests also check that it is absent, to
// show that a failure or repair stayed silent.
constexpr char connectionError[] = "Please check your connection!";

class StartUpTest : public GameTest {
protected:
    // Tests that count requests after a relaunch ask for this only once Relaunch has returned, and
    // the numbers they expect cover that start alone.
    static server::FaultInjector& Faults() { return OnlineServices::Get().Faults(); }
    // True once a background update is complete and waits for a reboot to come into use; the
    // reboot clears it.
    static bool IsRebootRequired() { return MemCached::Get<bool>(DownloadContent::REQUIRED_REBOOT); }

    // Each key names a bundle, and its value is what LoadedNote later reads from that bundle.
    void Publish(const std::map<std::string, std::string>& notes) { PublishBundles(options.dataDir, notes); }
    std::string LoadedNote(const std::string& bundle) {
        const auto asset = AssetManagerEx::LoadAsset<RawAsset>(Service<AssetManager>(), bundle, "note", true);
        // A missing asset reads as the empty string, so an empty note could not be told from an
        // absent one.
        return asset ? asset->bytes : "";
    }
};

TEST_F(StartUpTest, TheBarNeverRunsAheadAndTheSplashStaysUntilTheLayerIsComplete) {
    Launch();
    ExpectText("1.2.3 (123)");
    const auto& bar = *LoadingLayer::Find()->GetNode().Require("loading").GetComponent<ProgressBar>();
    // The limit on game time ends the loop if the start hangs.
    while (Service<Bootstrap>().Progress() < 1 && Time::GameTime() < patience) {
        EXPECT_LE(bar.GetValue(), Service<Bootstrap>().Progress());
        // The bar is also held to half its length per second: after 1 s it may show 0.5 at most,
        // however far the start has got, so filling it takes at least 2 s.
        EXPECT_LE(bar.GetValue(), 0.5 * Time::GameTime().count());
        RunFrames();
    }
    ExpectNoText("1.2.3");
    Wait(1s);
    // Progress is full and another second has passed, yet the start is still held, because the
    // layer has not been completed.
    EXPECT_TRUE(Bootstrap::IsBooting());
    EXPECT_TRUE(MarkRef::Find("SplashRoot"));

    // The last condition, set by hand here. Only now may the splash and the layer go.
    LoadingLayer::Find()->completed = true;
    WaitFor("the end of start-up", [] { return !Bootstrap::IsBooting(); });
    EXPECT_FALSE(MarkRef::Find("SplashRoot"));
    EXPECT_FALSE(LoadingLayer::Find());
    ExpectUi("Game.BackgroundScreen");
}

TEST_F(StartUpTest, EveryStepOfTheGraphRunsInItsGroupAndOrder) {
    // A group finishes right after its last child, so the finish lines show both the order and the grouping.
    std::size_t seen = 0;
    // Gives the names of the jobs finished since the previous call. It remembers how long the log
    // was, so it relies on the log only growing, and each start is judged by its own lines.
    const auto finishedSinceLastLook = [&seen] {
        constexpr std::string_view finish = "[Job] <color=#2e9947>Finish: ";
        const std::vector<LogEntry> entries = TestLog::Entries();
        std::vector<std::string> names;
        for (const LogEntry& entry : std::span(entries).subspan(seen)) {
            if (entry.message.starts_with(finish)) {
                // The name runs to the next space: "Finish: LambdaJob ..." gives "LambdaJob".
                // Without a space, find returns npos and substr takes the rest of the line.
                const std::size_t end = entry.message.find(' ', finish.size());
                names.push_back(entry.message.substr(finish.size(), end - finish.size()));
            }
        }
        seen = entries.size();
        return names;
    };
    // One line for each group, each closed by the group itself; the content jobs depend on the start.
    const auto graph = [](std::string_view contentJobs) {
        // The text is split at white space, so its line breaks and indents are only for the
        // reader. The braces take one or several names, which become separate entries.
        std::istringstream names(fmt::format(R"(
            InitializeFirebase InitializeDebugJob LoadBootstrapSceneJob SequenceGroupJob
            LoadGameDataJob ProcessUpdateApp LoadBuiltInAssetBundlesJob InitializeLocalLocalizationJob
              InitializeAudioJob GDPRSystemJob WaitFirebase InitializeAnalyticJobEarly InitializeDeepLinkJob
              LoadBootstrapSceneJob InitializeByteBrewJob InitializeNightloomJob LoadManifestFromLocal {}
              LoadDatabaseFromAssetBundleJob InitializeLocalizationJob DownloadContentSetupConfigJob
              InitializeFacebookSDKJob InitializeBrainCloudJob LambdaJob InitializeIAPJob InitializeInventoryJob
              InitializeExchangeBundleJob LambdaJob SequenceGroupJob
            InitializeMessagePushSystemJob InitializeRemoteConfigSystemJob InitializeBotResponseJob
              UpdateCategoryDBJob PreProcessCategoryDBJob InitSubSystemsJob InitStatisticTrackerJob
              InitStoryModeSystemJob InitializeAdsJob InitPowerUpSystemJob AvatarInitJob DataValidationJob
              InitializeAnalyticJob InitializeGameModesJob LambdaJob InitializeBannerJob LoadBlackListJob
              LoadBackgroundJob InitDailyLoginBonusSystemJob InitializeTournamentSystemJob InitializeRankConfigJob
              InitializeUpdatePopupSystemJob SequenceGroupJob
            InjectDebugCommandJob SequenceGroupJob
            WaitForLoadingSceneJob UnloadSceneJob UnloadSceneJob StartUISceneInfoJob SequenceGroupJob
            SequenceGroupJob)",
                                             contentJobs));
        return std::vector<std::string>(std::istream_iterator<std::string>(names), {});
    };

    // A new player's start waits in the foreground for the content, and ends when the login screen goes on.
    StartAsGuest();
    // An exact comparison, with order and repeats, so a job added to the start or moved within it
    // has to be changed in the list above as well.
    EXPECT_EQ(finishedSinceLastLook(),
              graph("ConvertManifestDataToDatabaseJob LoadAssetBundleJob DownloadContentFinishJob"));

    // The next start updates behind the game, and the loading layer itself sends the player to the menu.
    // The update's own jobs finish among those of the graph, whenever it gets on.
    Reboot();
    ExpectMenu();
    std::vector<std::string> graphJobs;
    const std::vector<std::string> expected =
        graph("ConvertManifestDataToDatabaseJob LoadAssetBundleFromLocalJob DownloadContentJob");
    for (const std::string& name : finishedSinceLastLook()) {
        // A name equal to the next expected one moves the list on; anything else must be a job of
        // the update. With A and B expected, a log of A, DownloadAssetBundleJob, B gives A and B.
        // The size is tested first, so the index stays inside expected once every name has been
        // found.
        if (graphJobs.size() < expected.size() && name == expected[graphJobs.size()]) {
            graphJobs.push_back(name);
        } else {
            EXPECT_THAT(name, testing::AnyOf("DownloadAssetBundleJob", "SequenceGroupJob"));
        }
    }
    // The loop alone would not notice a graph that stopped early; this comparison does.
    EXPECT_EQ(graphJobs, expected);
}

TEST_F(StartUpTest, AConfigurationThatAsksForTheSynchronousFlowHoldsOnlyTheNextStartInTheForeground) {
    Boot();
    EXPECT_TRUE(GameBootstrapConfig::IsDownloadContentAsync());
    // A copy of all the values, given back whole, so that only the download flow changes.
    Json values = Manifest::Instance().GetValues();
    values["downloadContentConfig"] = {{"flow", "Sync"}};
    Manifest::Instance().SetManifest(values);

    Reboot();
    // Only a start that updates in the background runs this job, so the first reboot after the
    // change still took that path. The foreground is due at the next one.
    EXPECT_EQ(TestLog::Count("Finish: LoadAssetBundleFromLocalJob "), 1);
    EXPECT_FALSE(GameBootstrapConfig::IsDownloadContentAsync());
    Reboot();
    // Two of the three starts ran in the foreground: the very first and this last one.
    EXPECT_EQ(TestLog::Count("Finish: DownloadContentFinishJob "), 2);
}

TEST_F(StartUpTest, APlayerWhoIsLoggedInIsSentToTheMenu) {
    Boot();
    const auto user = Service<GameData>().GetProfileData<UserProfile>();
    user->profile->id = "player";
    user->LogginGuest("Sam", "");

    // A second layer decides as a restart's would, without a backend having to know this player.
    LoadingLayer& layer = Instantiate<LoadingLayer>(SceneManager::Get().ActiveRoot());
    WaitFor("the hand-over", [&] { return layer.completed; });
    EXPECT_EQ(Service<UIManager>().scenes.back().Name, "Menu");
}

TEST_F(StartUpTest, AReturningPlayersStartMakesTheFontsThatTheLastStartsTextsUsedOnceItIsOver) {
    // The first start shows the login screens, which a returning player does not see again.
    StartAsGuest();
    Relaunch();
    ExpectMenu();
    const std::vector<LogEntry> entries = TestLog::Entries();
    // Searches from the end of the log, so the first hit belongs to the latest start and not to
    // the earlier one.
    const auto lastStartsEnd = std::ranges::find_if(entries.rbegin(), entries.rend(), [](const LogEntry& entry) {
        return entry.message.find("Bootstrap Finish Job") != std::string::npos;
    });
    const auto madeAhead = std::ranges::find_if(entries.rbegin(), entries.rend(), [](const LogEntry& entry) {
        return entry.message.find("kinds of font that earlier starts' texts used") != std::string::npos;
    });
    // Has to stop the test here, since the lines below read the entry.
    ASSERT_NE(madeAhead, entries.rend());
    // Both are reverse iterators, so the smaller one lies nearer the end of the log and was
    // written later.
    EXPECT_LT(madeAhead, lastStartsEnd) << "made only once the start is over";
    // Reads the first number in the message, and stoi stops at the first character that is no
    // digit: "12 kinds of font" gives 12.
    EXPECT_GT(std::stoi(madeAhead->message.substr(madeAhead->message.find_first_of("0123456789"))), 5);
}

TEST_F(StartUpTest, RebootsFiftyTimesWhereverTheLastStartHadGot) {
    Boot();
    EXPECT_TRUE(TestLog::Contains("DB Validation: Category OK!"));
    const auto componentCount = [] { return FindObjectsOfType<Component>().size(); };
    Reboot();
    Wait(3s);
    // Counted after a reboot and three seconds, just as at the end of the test, so both counts
    // follow the same kind of start.
    const std::size_t components = componentCount();

    for (int reboot = 0; reboot < 50; ++reboot) {
        // Every second pass asks for a foreground update, so starts of that kind are cut short
        // too.
        if (reboot % 2 == 0) {
            DownloadContent::SetNeedUpdate(true);
        }
        Bootstrap::Reboot();
        // The frames before the next reboot grow by one every two passes: passes 0 and 1 get 1
        // frame, passes 48 and 49 get 25. The starts are thus cut off at many different points.
        RunFrames(reboot / 2 + 1);
    }
    Reboot();
    Wait(3s);
    // The container and the static access must agree on one database, not on one left from an
    // earlier start.
    EXPECT_EQ(&Service<PVGameDatabase>(), PVGameDatabase::Instance());
    // A higher count would mean that some reboot left components behind.
    EXPECT_EQ(componentCount(), components);
}

TEST_F(StartUpTest, AFailedForegroundUpdateChangesNothingAndRetriesOnlyWhatFailed) {
    std::map<std::string, std::string> notes;
    for (const char* name : {"one", "two", "three", "four", "five", "six", "seven"}) {
        notes[name] = "old";
    }
    Launch();
    Publish(notes);
    Boot();
    const auto before = FilesIn(AssetManager::GetBundleDirectoryPath());
    // Writes through the view into the map itself. The keys stay, so the same seven bundles get
    // new content.
    std::ranges::fill(notes | std::views::values, "new");
    Publish(notes);
    DownloadContent::SetNeedUpdate(true);

    Relaunch();
    // One lost request out of seven is enough to fail the whole update.
    Faults().Drop("/bundles/four");
    ExpectText(connectionError);
    Wait(1s);
    Shot("startup_error");
    // The other bundles are not fetched again later, yet none of them may show in the folder while
    // one is missing. The update goes in as a whole or not at all.
    EXPECT_TRUE(FilesIn(AssetManager::GetBundleDirectoryPath()) == before);

    Tap("ok");
    Boot();
    for (const std::string& name : notes | std::views::keys) {
        // "four" takes the dropped request and the retry, which makes 2. The others keep what the
        // first try brought, so they stay at 1.
        EXPECT_EQ(Faults().Count("/bundles/" + name), name == "four" ? 2 : 1) << name;
        EXPECT_EQ(LoadedNote(name), "new") << name;
    }
    EXPECT_TRUE(GameBootstrapConfig::IsDownloadContentAsync());
}

TEST_F(StartUpTest, LaterStartsUpdateSilentlyBehindTheGame) {
    Boot();
    Publish({{"extra", "fresh"}});
    Relaunch();
    // The first two requests fail and the third gets through, which gives the count of 3 below.
    // The retries also keep the update going until after the boot.
    Faults().Drop("bundle_manifest", 2);
    Boot();
    EXPECT_FALSE(IsRebootRequired());
    EXPECT_FALSE(Sees(connectionError));

    WaitFor("the update", IsRebootRequired);
    EXPECT_EQ(Faults().Count("bundle_manifest"), 3);
    EXPECT_FALSE(DownloadContent::IsNeedUpdate());
    // The update is complete, but the running game does not see the new bundle until it reboots.
    EXPECT_EQ(LoadedNote("extra"), "");
    Reboot();
    EXPECT_EQ(LoadedNote("extra"), "fresh");
    EXPECT_FALSE(IsRebootRequired());
}

TEST_F(StartUpTest, ARebootEndsABackgroundUpdateThatKeepsFailing) {
    Boot();
    Relaunch();
    Faults().Drop("bundle_manifest");
    Boot();
    Reboot();
    Wait(5s);
    // One request from the start that was ended and one from its successor. A retry that outlived
    // the reboot would add a third during the five seconds.
    EXPECT_EQ(Faults().Count("bundle_manifest"), 2);
}

TEST_F(StartUpTest, ANewVersionDropsOldDownloadsAndWaitsForItsOwn) {
    Boot();
    Files::WriteAtomically(AssetManager::GetBundlePath("stale"), "old");
    // A reboot with the same version must keep the file, so its loss further down is due to the
    // version alone.
    Reboot();
    EXPECT_FALSE(ProcessUpdateApp::IsSessionNewVersion());
    EXPECT_TRUE(AssetManager::isBundleDownloaded("stale"));

    Device::Get().appVersion = "1.3.0";
    // The new version already counts before the reboot: the coming start has to wait for its
    // content.
    EXPECT_FALSE(GameBootstrapConfig::IsDownloadContentAsync());
    Reboot();
    EXPECT_TRUE(ProcessUpdateApp::IsSessionNewVersion());
    EXPECT_FALSE(AssetManager::isBundleDownloaded("stale"));
    // The old downloads were dropped, so this bundle has been fetched for the new version by the
    // time the start is over.
    EXPECT_TRUE(AssetManager::isBundleDownloaded("gamedatabase"));
}

TEST_F(StartUpTest, ADamagedBundleIsFetchedAgainInTheSameStart) {
    using Damage = void (*)(const std::filesystem::path&, std::string);
    // Each lambda captures nothing and so converts to the plain function pointer. The content
    // comes by value, which lets a damage edit its own copy and leaves the original for the
    // comparison.
    const std::pair<const char*, Damage> damages[] = {
        {"cut",
         [](const auto& path, std::string whole) { Files::WriteAtomically(path, whole.substr(0, whole.size() / 2)); }},
        // The archive still opens, but an asset no longer reads.
        {"one byte flipped",
         [](const auto& path, std::string whole) {
             // XOR with a value other than zero changes the byte for certain, and the length stays
             // the same.
             whole[whole.size() / 2] ^= 0x5a;
             Files::WriteAtomically(path, whole);
         }},
        {"a folder in its place",
         [](const auto& path, std::string) {
             // The file has to go first, as no folder can be made where a file stands. The inner
             // folder keeps the outer one from being empty, so removing it as a single entry would
             // fail.
             Files::Remove(path);
             std::filesystem::create_directories(path / "inside");
         }},
    };
    Boot();
    for (const std::string bundle : {"gamedatabase", "languagetable"}) {
        const std::filesystem::path path = AssetManager::GetBundlePath(bundle);
        // Read while the bundle is intact. Every damage starts from this content, and every repair
        // has to bring it back.
        const std::string whole = Files::Read(path);
        for (const auto& [what, damage] : damages) {
            for (const bool foreground : {false, true}) {
                SCOPED_TRACE(bundle + ", " + what + (foreground ? ", in the foreground" : ", in the background"));
                damage(path, whole);
                DownloadContent::SetNeedUpdate(foreground);
                Relaunch();
                Boot();
                EXPECT_FALSE(Sees(connectionError));
                // The same bytes as before the damage, which also leaves the file ready for the
                // next pass.
                EXPECT_TRUE(Files::TryRead(path) == whole) << "fetched again";
                EXPECT_TRUE(Container::Global().TryResolve<PVGameDatabase>());
            }
        }
    }
}

// Whatever the content folder held is in use again in the same start, with its manifest back on the disk, whether the
// server offers what ships with the app or more.
TEST_F(StartUpTest, ADamagedContentManifestIsFetchedAgainInTheSameStart) {
    Boot();
    const std::filesystem::path path = AssetManager::GetBundlePath(AssetBundleManifest::ASSET_BUNDLE_MANIFEST_NAME);
    // The order matters: what the second pass publishes stays published, so the case without it
    // has to come first.
    for (const bool published : {false, true}) {
        if (published) {
            Publish({{"extra", "fresh"}});
            DownloadContent::SetNeedUpdate(true);
            // Brings the extra bundle and its manifest into use before the manifest is read below.
            Reboot();
        }
        // Read anew in each pass, because publishing changes what the intact manifest holds.
        const std::string whole = Files::Read(path);
        for (const bool foreground : {false, true}) {
            SCOPED_TRACE(std::string(published ? "more than ships" : "what ships") +
                         (foreground ? ", in the foreground" : ", in the background"));
            // Cut short in the background, a folder in its place in the foreground.
            if (foreground) {
                Files::Remove(path);
                std::filesystem::create_directories(path / "inside");
            } else {
                Files::WriteAtomically(path, whole.substr(0, whole.size() / 2));
            }
            DownloadContent::SetNeedUpdate(foreground);
            Relaunch();
            Boot();
            EXPECT_FALSE(Sees(connectionError));
            EXPECT_EQ(LoadedNote("extra"), published ? "fresh" : "");
            EXPECT_TRUE(Files::TryRead(path) == whole) << "fetched again";
            // The repair belongs to the start itself, even in the background, so no further reboot
            // is due.
            EXPECT_FALSE(IsRebootRequired());
        }
    }
}

TEST_F(StartUpTest, AManifestDownloadThatMayAskWaitsForThePlayerAfterTwoFailedTries) {
    Boot();
    constexpr char identify[] = "/users/identify";
    // The boot may have made such requests already, so the checks count from here.
    const int before = Faults().Count(identify);
    // Four failures cover two rounds of two tries. The request after the second tap is the first
    // to get through.
    Faults().Drop(identify, 4);
    const auto job = std::make_shared<DownloadManifestJob>();
    // Lets the job show the error and wait for the player instead of retrying on its own without
    // end.
    job->SetSilentRetry(false);
    job->Run();

    for (int round = 1; round <= 2; ++round) {
        ExpectText(connectionError);
        Wait(5s);
        // Round 1 expects two more requests than before, round 2 four more. The five seconds give
        // an unwanted try the time to show up in the count.
        EXPECT_EQ(Faults().Count(identify), before + 2 * round) << "No try while the error is up";
        Shot("manifest_error");
        Tap("ok");
    }
    WaitFor("the game service", [&] { return job->State() == JobState::Finish; });
    EXPECT_TRUE(GameService::Instance().IsInitialized());
    EXPECT_FALSE(Sees(connectionError));
}

} // namespace
} // namespace plinkary
