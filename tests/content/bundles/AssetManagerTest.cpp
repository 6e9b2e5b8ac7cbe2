/*
 * Runs the asset manager against a host mounted inside the process, so a test decides what the
 * server offers and sees which files are requested. Publish fills the host, Update and Retry start
 * a round of requests, and Await waits for the manager's result. The effects are then read from
 * the installed and temporary folders, or from a note inside a loaded bundle. Several tests break
 * a download or a file operation on purpose, to show that bundles and manifest stay consistent.
 */
#include "content/bundles/AssetManagerEx.h"
#include "content/bundles/DelayAssetLoader.h"
#include "engine/net/HttpClient.h"
#include "support/engine/ScreenTest.h"
#include "support/game/PublishedBundles.h"

namespace plinkary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using Outcome = std::pair<bool, bool>;

class AssetManagerTest : public ScreenTest {
protected:
    AssetManagerTest() {
        HttpClient::Get().Mount("content.test", [this](const HttpRequest& request) {
            const std::string name(request.Path().substr(1));
            requests.push_back(name);
            // The body is looked up at each request, so a test may replace or erase it after
            // Publish. An unknown name answers 404.
            return hosted.contains(name) ? HttpResponse{.status = 200, .body = hosted[name]}
                                         : HttpResponse{.status = 404};
        });
        manager.SetupConfig(config);
        // The pair tells whether the round succeeded and whether there was something new. A
        // refused manifest gives (false, false), and a failed download of new content gives
        // (false, true).
        manager.OnLoadFromServerDone.Connect(&manager, [this](bool ok, bool isNew) { _outcome = {ok, isNew}; });
    }

    void Publish(const std::map<std::string, std::string>& notes) {
        AssetBundleManifest manifest;
        for (const auto& [name, text] : notes) {
            manifest.Add(name, hosted[name] = NoteBundle(name, text));
        }
        // Names from an earlier Publish stay in hosted, though the new manifest does not list
        // them. A test that compares the installed files with hosted must therefore publish the
        // same names each time.
        hosted["bundle_manifest"] = manifest.Pack();
    }

    Outcome Await() {
        WaitFor("the server's result", [this] { return _outcome.has_value(); });
        // Empties the stored result, so that the next wait cannot take an old one for its own.
        return *std::exchange(_outcome, std::nullopt);
    }
    Outcome Update() {
        requests.clear();
        // Reads the installed manifest from disk first, so each round starts from what is there,
        // including files that a test has removed or damaged.
        manager.LoadLocalBundleManifest();
        manager.CheckAndUpdateFromServer();
        return Await();
    }
    Outcome Retry() {
        requests.clear();
        manager.RetryDownloadFailedBundle();
        return Await();
    }
    void Run(Routine routine) {
        const RoutineHandle handle = manager.StartCoroutine(std::move(routine));
        WaitFor("the load", [&] { return !handle.IsRunning(); });
    }

    static auto Installed() { return FilesIn(AssetManager::GetBundleDirectoryPath()); }
    // Answers an empty text when the bundle is not loaded, so the notes that tests look for must
    // not be empty.
    std::string Note(std::string_view bundle, bool wholeName = true) const {
        const auto asset = AssetManagerEx::LoadAsset<RawAsset>(manager, bundle, "note", wholeName);
        return asset ? asset->bytes : "";
    }

    AssetManagementData config{.url = "https://content.test/"};
    AssetManager& manager = Node::Create("Assets", &Node::Canvas()).AddComponent<AssetManager>();
    std::map<std::string, std::string> hosted;
    std::vector<std::string> requests;

private:
    std::optional<Outcome> _outcome;
};

TEST(AssetBundleTest, NoTruncationOrFlippedByteGivesOtherContent) {
    const std::string text = "the quick brown fox, the quick brown fox, the quick brown fox";
    const std::string bytes = NoteBundle("notes", text);
    ASSERT_EQ(AssetBundle::Open("notes", bytes)->Read("Note")->bytes, text);
    EXPECT_FALSE(AssetBundle::Open("another", bytes));

    for (std::size_t index = 0; index < bytes.size(); ++index) {
        EXPECT_FALSE(AssetBundle::Open("notes", bytes.substr(0, index))) << index;
        std::string damaged = bytes;
        // Flips a single bit, so the byte is certain to differ from the original.
        damaged[index] ^= 0x10;
        const AssetBundlePtr bundle = AssetBundle::Open("notes", damaged);
        const auto asset = bundle ? bundle->Read("note") : std::nullopt;
        // Damage may go unnoticed if it does not touch the content. What is read must then be the
        // original text or nothing, never other text.
        EXPECT_TRUE(!asset || asset->bytes == text) << index;
    }
}

TEST_F(AssetManagerTest, FetchesOnlyWhatHasChangedOrIsMissing) {
    config.delayAsset.nonDownloadAssets = {"later"};
    manager.SetupConfig(config);
    Publish({{"builtin_a", "1"}, {"b", "1"}, {"c", "1"}, {"d", "1"}, {"later", "1"}});
    EXPECT_EQ(Update(), Outcome(true, true));
    EXPECT_THAT(requests, ElementsAre("bundle_manifest", "builtin_a", "b", "c", "d"));

    EXPECT_EQ(Update(), Outcome(true, false));
    EXPECT_FALSE(exists(AssetManager::GetTemporaryDirectoryPath()));

    // The manifest lists this bundle, but the setting above kept it out of the update, so it has
    // to be asked for by name.
    manager.DownloadBundle("later");
    EXPECT_EQ(Await(), Outcome(true, true));
    Files::Remove(AssetManager::GetBundlePath("builtin_a"));
    Files::Remove(AssetManager::GetBundlePath("b"));
    Publish({{"builtin_a", "1"}, {"b", "1"}, {"c", "2"}, {"d", "1"}, {"later", "2"}});
    EXPECT_EQ(Update(), Outcome(true, true));
    // "b" is missing and "c" has changed. "later" is fetched in spite of the setting, because it
    // is installed by now and has changed. "builtin_a" is missing but unchanged, and is not
    // fetched again.
    EXPECT_THAT(requests, ElementsAre("bundle_manifest", "b", "c", "later"));
}

TEST_F(AssetManagerTest, OnlyAVariantNotYetActiveStartsAnUpdateCheck) {
    config.activeVariants = {"hd"};
    manager.SetupConfig(config);
    Publish({{"ui.hd", "1"}});
    manager.RecheckActiveVariants({"hd"});
    RunFrames(2);
    EXPECT_THAT(requests, IsEmpty());

    manager.RecheckActiveVariants({"hd", "fr"});
    EXPECT_EQ(Await(), Outcome(true, true));
    EXPECT_THAT(requests, ElementsAre("bundle_manifest", "ui.hd"));
}

TEST_F(AssetManagerTest, KeepsAtMostFiveRequestsInFlight) {
    Publish({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}, {"f", ""}, {"g", ""}});
    manager.CheckAndUpdateFromServer();
    RunFrames(2);
    // The manifest and five of the seven bundles: the other two have to wait until a request is
    // finished.
    EXPECT_EQ(requests.size(), 1u + 5);
    EXPECT_EQ(Await(), Outcome(true, true));
    EXPECT_EQ(Installed().size(), 1u + 7);
}

TEST_F(AssetManagerTest, InstallsNothingThatIsNotWhatTheManifestPromised) {
    // The bodies are, in turn, no bundle at all, a readable bundle of another name, and the right
    // bundle with other content. None may be installed, nor may the intact "a" beside it.
    for (const std::string& body : {std::string("<html>Sign in</html>"), NoteBundle("a", "1"), NoteBundle("b", "2")}) {
        Publish({{"a", "1"}, {"b", "1"}});
        hosted["b"] = body;
        EXPECT_EQ(Update(), Outcome(false, true));
        EXPECT_THAT(Installed(), IsEmpty());
    }
    // The last of them is what happens when the server publishes in the middle of an update.
    Publish({{"a", "1"}, {"b", "2"}});
    // The earlier manifest promised "b" with the content "1", which the host no longer has. The
    // retry can succeed only by taking the new manifest.
    EXPECT_EQ(Retry(), Outcome(true, true));
}

TEST_F(AssetManagerTest, RefusesAManifestThatIsUnreadableOrLeadsOutOfTheFolder) {
    // Bundle names become file names, so these would lead out of the folder, name no file or
    // overwrite the manifest itself.
    for (const char* name : {"../Global.dat", "/etc/passwd", "..", "", "bundle_manifest"}) {
        Publish({{name, "1"}});
        EXPECT_EQ(Update(), Outcome(false, false)) << name;
    }
    // Here the bundle around the manifest is intact, and only the JSON inside is cut short.
    hosted["bundle_manifest"] = AssetBundle::Pack("bundle_manifest", {{"AssetBundleManifest.json", "{\"bundles\":3"}});
    EXPECT_EQ(Update(), Outcome(false, false));
}

TEST_F(AssetManagerTest, ASingleDownloadLeavesAFailedUpdateUninstalled) {
    Publish({{"a", "1"}, {"b", "1"}, {"c", "1"}});
    hosted.erase("c");
    EXPECT_EQ(Update(), Outcome(false, true));

    manager.DownloadBundle("a");
    EXPECT_EQ(Await(), Outcome(true, true));
    EXPECT_THAT(Installed(), ElementsAre(Key("a")));
    // What the failed update had fetched stays in the temporary folder. Its manifest must not be
    // installed yet, as it would promise "b" and "c", which are not there.
    EXPECT_THAT(FilesIn(AssetManager::GetTemporaryDirectoryPath()), ElementsAre(Key("b"), Key("bundle_manifest")));
}

TEST_F(AssetManagerTest, WhicheverFileStepFailsTheManifestNeverRunsAheadOfItsBundles) {
    bool hasFailed = true;
    for (int step = 0; hasFailed; ++step) {
        Publish({{"a", "old"}, {"b", "old"}});
        ASSERT_TRUE(Update().first);
        const auto before = Installed();
        Publish({{"a", "new"}, {"b", "new"}});

        bool isSuccess = false;
        {
            int remaining = step;
            const Files::ScopedFault fault([&](Files::Operation operation, const std::filesystem::path&) {
                // Reads are not counted. The operation that finds remaining at 0 fails and takes
                // it to -1. If an update needs 2 operations, steps 0 and 1 fail one each, while
                // step 2 ends with remaining at 0, which marks the last pass.
                return operation != Files::Operation::Read && remaining-- == 0;
            });
            isSuccess = Update().first;
            hasFailed = remaining < 0;
        }
        const auto after = Installed();
        ASSERT_EQ(after.size(), 3u) << step;
        // New bundles under the old manifest are allowed, since a retry can finish the work. A new
        // manifest is allowed only once both bundles are new.
        if (after.at("bundle_manifest") != before.at("bundle_manifest")) {
            ASSERT_TRUE(after == hosted) << step;
        }
        ASSERT_TRUE(isSuccess || Retry().first) << step;
        ASSERT_TRUE(Installed() == hosted) << step;
    }
}

TEST_F(AssetManagerTest, LoadsTheContentFolderWholeOrNotAtAll) {
    Publish({{"builtin_audio", "replaced"}, {"frame_evolution", "frames"}, {"ui", "plain"}, {"ui_common", "shared"}});
    Update();
    std::vector<bool> results;
    manager.OnLoadFromLocalDone.Connect(&manager, [&](bool ok) { results.push_back(ok); });

    // With one listed bundle missing the load fails as a whole, so "ui" must not be available
    // either, though its file is there.
    Files::Remove(AssetManager::GetBundlePath("ui_common"));
    Run(manager.LoadAssetBundles());
    EXPECT_EQ(Note("ui"), "");

    Update();
    Run(manager.LoadBuiltInAssetBundlesParallel(AssetLoadPriority::Local));
    Run(manager.LoadAssetBundles());
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(Note("builtin_audio"), "replaced");
    EXPECT_EQ(Note("UI"), "plain");
    EXPECT_EQ(Note("common"), "");
    // "common" is only part of the name "ui_common", so it is found only when whole names are not
    // required. Case does not matter, as "UI" shows above.
    EXPECT_EQ(Note("common", false), "shared");

    // Loading the folder leaves this bundle out, and it has to be loaded by its own name.
    EXPECT_EQ(Note("frame_evolution"), "");
    Run(manager.LoadAssetBundle("frame_evolution", AssetLoadPriority::Local));
    EXPECT_EQ(Note("frame_evolution"), "frames");
    manager.UnloadBundle("frame_evolution");
    EXPECT_EQ(Note("frame_evolution"), "");
}

TEST_F(AssetManagerTest, ShippedBundlesStandInForMissingOrDamagedDownloads) {
    Files::WriteAtomically(AssetManager::GetBundlePath("builtin_audio"), "damaged");
    Run(manager.LoadBuiltInAssetBundles(AssetLoadPriority::Local));
    EXPECT_TRUE(AssetManagerEx::LoadAsset<RawAsset>(manager, "builtin_audio.button", true));

    Run(manager.LoadAssetBundles());
    // This bundle was never downloaded here, so the one that counts as loaded is the shipped one.
    EXPECT_TRUE(AssetManagerEx::isBundleLoaded(manager, "gamedatabase", true));
}

TEST_F(AssetManagerTest, ADeferredBundleGetsFourAttempts) {
    const auto download = [this] {
        std::optional<bool> result;
        // Cleared for each download, so the count below covers the attempts of one loader only.
        requests.clear();
        DelayAssetLoader& loader = DelayAssetLoader::NewInstance(manager, config);
        loader.OnDownloadDone = {&manager, [&](const std::string&, bool ok, DelayAssetLoader&) { result = ok; }};
        loader.StartDownload("later", true);
        WaitFor("the loader", [&] { return result.has_value(); });
        return *result;
    };
    EXPECT_FALSE(download());
    // Nothing is published yet, so each attempt gets a 404: the loader reports failure only after
    // the fourth.
    EXPECT_EQ(requests.size(), 4u);

    Publish({{"later", "here"}});
    EXPECT_TRUE(download());
    EXPECT_EQ(Note("later"), "here");
}

} // namespace
} // namespace plinkary
