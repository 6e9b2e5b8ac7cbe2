/*
 * Plays effects, music and fades on an audio manager, and checks what the loopback renders or what
 * volume the music source holds. Time advances only inside Listen, so the waits in a test add up
 * to a timeline that delays and clip lengths must fit.
 */
#include "content/audio/AudioFixture.h"

namespace plinkary {
namespace {

using AudioManagerTest = AudioFixture;
constexpr auto channel = AudioClipType::MusicBackground;

TEST_F(AudioManagerTest, AnEffectWaitsRepeatsAndThenFinishes) {
    const auto info = Info("timer_warning", {.delay = 1s, .isLoop = true, .loopTime = 3, .delayPerLoop = 0.5s});
    int finished = 0;
    audio.PlaySound(info, {this, [&] { ++finished; }});

    // The windows end at 0.9, 2.1, 2.4, 4.8 and 5.4 s. They fit a clip of about 1 s that plays
    // from 1, 2.5 and 4 s, with the silent window inside the first pause and the finish near 5 s.
    EXPECT_LT(Listen(0.9s), silence);
    EXPECT_GT(Listen(1.2s), silence);
    EXPECT_LT(Listen(0.3s), silence);
    EXPECT_GT(Listen(2.4s), silence);
    EXPECT_EQ(finished, 0);
    Listen(0.6s);
    EXPECT_EQ(finished, 1);
    EXPECT_LT(Listen(2s), silence);
}

TEST_F(AudioManagerTest, AnEffectPlaysAtItsOwnVolumeOnAReusedSource) {
    audio.PlaySound(Info("appear", {.volume = 0.25f}));
    const float quiet = Listen(2s);
    audio.PlaySound(Info("appear"));
    // Dividing the peaks cancels the clip's own loudness. Had the source kept the volume of 0.25,
    // the result would be 1.
    EXPECT_NEAR(quiet / Listen(2s), 0.25, 0.02);
}

TEST_F(AudioManagerTest, AStoppedEffectGivesItsSourceBack) {
    // Puts a known source into the pool, for the effect to take.
    AudioSource& pooled = audio.GetAudioSource();
    audio.ReleaseAudioSource(pooled);
    const auto info = Info("result_win", {.delay = 0.5s});
    audio.PlaySound(info);
    Listen(0.2s);

    audio.StopEffect(info);
    // A second stop must not release the source again: the pool would then hand it out twice, and
    // the last check would fail.
    audio.StopEffect(info);
    EXPECT_LT(Listen(1s), silence);
    EXPECT_EQ(&audio.GetAudioSource(), &pooled);
    EXPECT_NE(&audio.GetAudioSource(), &pooled);
}

TEST_F(AudioManagerTest, FadesStartFromAndReturnToTheRememberedVolume) {
    audio.SetMusicVolume(0.8f);
    audio.FadeOut(channel, 0.5f, 0.2s);
    Listen(0.3s);
    EXPECT_FLOAT_EQ(music.Volume(), 0.4f);

    audio.FadeOut(channel, 0, 1s, {this, [] { ADD_FAILURE() << "A replaced fade finished"; }});
    Listen(0.1s);
    // A tenth of the way from the remembered 0.8 to 0 is 0.72. Starting from the current 0.4 would
    // give 0.36.
    EXPECT_NEAR(music.Volume(), 0.72f, 0.02f);

    audio.FadeIn(channel, 0.2s);
    // Runs past the 1 s of the replaced fade, whose callback would report a failure if it were
    // still called.
    Listen(1.2s);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
}

TEST_F(AudioManagerTest, AFadeStartedByAnothersEndCanStillBeReplaced) {
    // The second fade starts inside the first one's finish callback. If ending the first also
    // dropped the record of the second, FadeIn could not replace it.
    audio.FadeOut(channel, 0, 0.1s, {this, [this] { audio.FadeOut(channel, 0, 4s); }});
    Listen(1s);
    audio.FadeIn(channel, 0.1s);
    Listen(1s);
    EXPECT_FLOAT_EQ(music.Volume(), 1);
}

TEST_F(AudioManagerTest, APlaylistPlaysEachClipOnce) {
    const std::vector clips{Clip("appear"), Clip("skip"), Clip("purchase")};
    audio.PlayMusic(channel, clips);
    std::vector<AudioClipPtr> heard;
    // Looks at the clip after each frame, for 300 frames or 6 s, and notes it only when it
    // changes. The order is left open.
    for (int frames = 0; frames < 300; ++frames, Listen(frame)) {
        if (const auto clip = audio.GetCurrentMusicClip(channel); clip && (heard.empty() || heard.back() != clip)) {
            heard.push_back(clip);
        }
    }
    EXPECT_THAT(heard, testing::UnorderedElementsAreArray(clips));
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioManagerTest, SwitchedOffItIsSilentAndTheMusicWaits) {
    audio.UpdateAudioState(false, false);
    audio.PlayMusic(channel, Clip("music_menu"), true);
    audio.PlaySound(Info("appear"));
    EXPECT_LT(Listen(0.5s), silence);

    audio.SetMusicEnable(true);
    // Sounds are still off, so what is heard is the music that was asked for while it was off.
    EXPECT_GT(Listen(0.5s), silence);
}

TEST_F(AudioManagerTest, AnEffectPausedForAnAdGoesOnAfterwards) {
    audio.PlaySound(Info("result_win"));
    Listen(0.1s);
    audio.OnAppPaused();
    Listen(0.1s);
    EXPECT_LT(Listen(5s), silence);
    audio.OnAppResumed();
    EXPECT_GT(Listen(0.3s), silence);
}

} // namespace
} // namespace plinkary
