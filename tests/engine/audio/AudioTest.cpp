/*
 * Plays a generated tone through an AudioSource and checks both its timing and its sound. Without
 * an output device, engine steps alone carry a clip forward; with the loopback open, the tests
 * render the mix themselves and measure each speaker. Times are chosen around the tone's length of
 * half a second.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "support/WavFile.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

/// A mono WAV file with half a second of a square wave.
std::string ToneFile() {
    constexpr int rate = 8000;
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < rate / 2; ++frame) {
        // The sign flips every 10 samples, so one wave takes 20 samples, which is 400 Hz at this
        // rate. The constant magnitude gives a steady mean level.
        samples.push_back(frame / 10 % 2 == 0 ? 8000 : -8000);
    }
    return MonoWav(rate, samples);
}

struct AudioTest : testing::Test {
    struct Levels {
        float left = 0;
        float right = 0;
    };

    /// The mean level of each speaker over the next tenth of a second.
    static Levels Listen() {
        // Samples alternate between left and right. Each speaker has half of them, which is why
        // the sum is doubled before dividing by the total.
        const auto samples = AudioOutput::Get().Render(0.1s);
        Levels levels;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            (index % 2 == 0 ? levels.left : levels.right) +=
                std::abs(samples[index]) * 2 / static_cast<float>(samples.size());
        }
        return levels;
    }

    Engine engine;
    AudioClipPtr tone = std::make_shared<AudioClip>("tone", ToneFile());
    AudioSource source;
};

TEST_F(AudioTest, WithoutADeviceAClipStillTakesItsTimeAndAPauseIsNotItsEnd) {
    source.SetClip(tone);
    // Half speed stretches the clip from 0.5 s to 1 s, which is the four frames of 0.25 s counted
    // below.
    source.SetPitch(0.5f);
    source.Play();
    source.Pause();
    // Two seconds pass in pause, twice the stretched length, so a clip that kept running would
    // have ended.
    for (int frame = 0; frame < 8; ++frame) {
        engine.Step(0.25s);
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.HasFinished());

    source.UnPause();
    int frames = 0;
    // The bound of 100 frames ends the loop if the source never stops.
    for (; source.IsPlaying() && frames < 100; ++frames) {
        engine.Step(0.25s);
    }
    EXPECT_EQ(frames, 4);
}

TEST_F(AudioTest, TheMixFollowsVolumePanAndPause) {
    AudioOutput::Get().OpenLoopback();
    source.SetClip(tone);
    // The measurements together outlast the half-second tone, so it has to loop.
    source.SetLoop(true);
    source.Play();
    const Levels centred = Listen();
    EXPECT_GT(centred.left, 0.05f);
    EXPECT_NEAR(centred.left, centred.right, 0.001f);

    source.SetVolume(0.5f);
    // The result of this first tenth is dropped, so sound rendered just after a change does not
    // enter the measurement. The same is done after the pan and the pause.
    Listen();
    EXPECT_NEAR(Listen().left, centred.left / 2, 0.005f);
    source.SetPan(1);
    Listen();
    const Levels panned = Listen();
    EXPECT_GT(panned.right, panned.left * 4);

    source.Pause();
    Listen();
    EXPECT_LT(Listen().right, 0.001f);
    source.UnPause();
    EXPECT_GT(Listen().right, 0.02f);
}

TEST_F(AudioTest, AOneShotNeverLoopsAndPitchShortensIt) {
    AudioOutput::Get().OpenLoopback();
    source.SetLoop(true);
    source.SetPitch(2);
    source.PlayOneShot(tone);
    // Double speed shortens the clip to 0.25 s: still playing at 0.15 s, finished at 0.3 s,
    // although the source is set to loop.
    for (const bool finished : {false, true}) {
        AudioOutput::Get().Render(0.15s);
        engine.Step(0.15s);
        EXPECT_EQ(source.HasFinished(), finished);
    }
}

TEST_F(AudioTest, ADamagedFileIsRefused) {
    // The damaged inputs are an empty file, one with no WAV header, and a tone cut after 30 bytes,
    // before a standard header is complete.
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), ToneFile().substr(0, 30)}) {
        EXPECT_THROW(AudioClip("damaged", bytes), std::runtime_error);
    }
}

} // namespace
} // namespace plinkary
