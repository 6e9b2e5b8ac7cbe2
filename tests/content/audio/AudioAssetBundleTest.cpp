#include "content/audio/AudioAssetBundle.h"

#include "content/bundles/AssetBundle.h"
#include "engine/Engine.h"
#include "support/TestLog.h"
#include "support/WavFile.h"

#include <gmock/gmock.h>

#include <thread>

namespace plinkary {
namespace {

/// A mono WAV file of a tenth of a second of silence.
std::string QuietFile() {
    return MonoWav(8000, std::vector<std::int16_t>(800));
}

// Whether the worker is done by the first use or not, the clip is the same, and a damaged one is reported once, on
// the main thread.
TEST(PendingAudioClipTest, AClipOpenedAsideIsTheSameClipAndADamagedOneIsReportedOnce) {
    const Engine engine;
    const auto bundle = AssetBundle::Open(
        "sounds", AssetBundle::Pack("sounds", {{"quiet.wav", QuietFile()}, {"broken.wav", "RIFF, but no sound"}}));
    ASSERT_TRUE(bundle);
    for (const bool waitForTheWorker : {false, true}) {
        PendingAudioClip quiet("quiet", bundle);
        PendingAudioClip broken("broken", bundle);
        quiet.OpenAside();
        broken.OpenAside();
        broken.OpenAside();
        if (waitForTheWorker) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }

        const AudioClipPtr clip = quiet.Open();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->SampleRate(), 8000);
        EXPECT_EQ(clip->Samples().size(), 800u);
        EXPECT_EQ(quiet.Open(), clip);
        EXPECT_FALSE(broken.Open());
        EXPECT_FALSE(broken.Open());
        EXPECT_EQ(TestLog::Count("\"broken\" is not a playable"), waitForTheWorker ? 2 : 1);
    }
}

} // namespace
} // namespace plinkary
