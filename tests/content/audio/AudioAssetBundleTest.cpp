#include "content/audio/AudioAssetBundle.h"

#include "content/bundles/AssetBundle.h"
#include "engine/Engine.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <thread>

namespace plinkary {
namespace {

/// A mono WAV file of a tenth of a second of silence.
std::string QuietFile() {
    constexpr int rate = 8000;
    constexpr int bytes = rate / 10 * 2;
    std::string file;
    const auto put = [&](int value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            file += static_cast<char>(value >> 8 * byte);
        }
    };
    file += "RIFF";
    put(36 + bytes, 4);
    file += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {rate * 2, 4}, {2, 2}, {16, 2}}) {
        put(value, size);
    }
    file += "data";
    put(bytes, 4);
    file.append(bytes, '\0');
    return file;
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
