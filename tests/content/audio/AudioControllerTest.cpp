/*
 * Raises game events and judges the result by the samples that the loopback renders, the state of
 * the music source or the handlers that ran. Most tests share a fixture that puts an event manager
 * and a controller on top of AudioFixture and loads the configuration, which some of them then
 * alter in place. The table raisedSounds is used in both directions: its payloads must be heard,
 * and events named by the configuration must be found in it or in otherRaisedEvents. The last test
 * boots the game to check the saved switches.
 */
#include "content/audio/AudioController.h"

#include "content/audio/AudioConfiguration.h"
#include "content/audio/AudioFixture.h"
#include "content/audio/UiSoundTrackerData.h"
#include "content/audio/handlers/MusicHandlers.h"
#include "content/audio/handlers/SoundHandlers.h"
#include "content/bundles/AssetManagerEx.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/player/UserSetting.h"
#include "core/saves/GameData.h"
#include "support/TestLog.h"
#include "support/game/GameTest.h"

#include <set>

namespace plinkary {
namespace {

using namespace GameEvent;

struct AudioControllerTest : AudioFixture {
    AudioControllerTest() { controller.LoadConfiguration(); }

    // Raises one event and answers the loudest sample of the next 0.6 s, which is 30 frames of
    // 0.02 s. Clearing the audio and running 0.1 s more keeps the tail of one sound out of the
    // next measurement.
    float Hear(int eventId, const Param& data = {}) {
        events.Track(eventId, data);
        const float peak = Listen(0.6s);
        audio.ClearAll();
        Listen(0.1s);
        return peak;
    }

    /// A new sound entry for those events.
    SoundEffectPlayable& AddEntry(std::vector<std::string> eventNames) {
        SoundEffectPlayable& entry = controller.audioConfiguration->soundPlayables.emplace_back();
        entry.eventIdsToStart = std::move(eventNames);
        return entry;
    }

    // Members are initialised in this order, so the event manager is bound before the controller
    // is created, and the base class has added the asset and audio managers before both. The
    // constructor body, which loads the configuration, runs last.
    GameEventManager& events = Container::Global().BindNew<GameEventManager>();
    AudioController& controller = AddService<AudioController>();
};

TEST_F(AudioControllerTest, TheConfigurationNamesOnlyRealSettingsEventsAndClips) {
    const auto file = AssetManagerEx::LoadAsset<RawAsset>(assets, "builtin_audio", "AudioConfiguration", true);
    // Reads the raw file once more with strict set, where a bad setting has to throw. The checks
    // below use the copy that the controller has already loaded.
    EXPECT_NO_THROW(Deserialize<AudioConfiguration>(file->bytes, {.strict = true}));

    const AudioConfiguration& configuration = *controller.audioConfiguration;
    const auto check = [](const IAudioPlayable& entry) {
        for (const auto& names : {entry.eventIdsToStart, entry.eventIdsToStop}) {
            for (const std::string& name : names) {
                // A name that belongs to no event shows up here as an id for which NameOf answers
                // an empty text.
                EXPECT_NE(All::NameOf(IdOf(name)), "") << name;
            }
        }
    };
    std::ranges::for_each(configuration.musicPlayables, check);
    std::ranges::for_each(configuration.soundPlayables, check);
    for (const AudioClipInfoPtr& info : configuration.AllClipInfos()) {
        EXPECT_TRUE(info->clip.Get()) << info->clipName;
    }
}

/// What the game raises to make a sound, with each payload that names one.
const std::vector<std::pair<int, std::vector<std::string>>> raisedSounds{
    {SFX::Button, {"Default", "Back", "Play", "Toggle", "Powerup"}},
    {SFX::InGame, {"SubmmitAnswer", "Result", "Wrong", "TimeUp"}},
    {SFX::Common, {"CoinRewardToBank", "StarRewardToBank", "BonusAdded", "BonusCompleted"}},
    {SFX::LeaderBoards, {"Enter", "Exit"}},
    {SFX::OpponentSelection, {"Enter", "Exit"}},
    {SFX::FriendProfile, {"Enter"}},
    {SFX::RoundSummary, {"Enter_A", "Enter_B", "Enter_C", "Exit_A", "Exit_B", "Exit_C"}},
    {SFX::GameResult, {"Win", "Lose", "Draw", "Resign", "Rejected"}},
    // The navigation bar's, which no screen places yet.
    {SFX::Appear, {"Start"}},
    {SFX::SkipTransition, {""}},
    {SFX::TimerWarningStart, {""}},
    {Game::Start_Round, {"ID_AN_001"}},
    {Game::Level_Up, {""}},
    {Game::Category_Purchased, {"animals"}}};

/// The other events of the game that start or stop an entry.
const std::set<int> otherRaisedEvents{SFX::Transition, SFX::TimerWarningStop, BGM::MenuEnter, BGM::GameEnter};

TEST_F(AudioControllerTest, EverySoundEventIsHeardWithoutClipping) {
    for (const auto& [id, payloads] : raisedSounds) {
        for (const std::string& payload : payloads) {
            // The lower bound is twenty times the fixture's silence of 0.001, so a faint remainder
            // does not pass as a sound. The upper bound keeps the peak clear of full scale, 1.
            EXPECT_THAT(Hear(id, payload), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.9f)))
                << All::NameOf(id) << " " << payload;
        }
    }
}

// A sound that nothing raises would never be heard.
TEST_F(AudioControllerTest, TheConfigurationNamesOnlyEventsAndPayloadsThatTheGameRaises) {
    // An empty list means that the event is not in the table. Events raised without a payload are
    // listed there with one empty text, so they still count as raised.
    const auto raisedPayloads = [](int id) {
        const auto found = std::ranges::find(raisedSounds, id, &decltype(raisedSounds)::value_type::first);
        return found == raisedSounds.end() ? std::vector<std::string>{} : found->second;
    };
    const auto check = [&](const IAudioPlayable& entry) {
        for (const auto& names : {entry.eventIdsToStart, entry.eventIdsToStop}) {
            for (const std::string& name : names) {
                EXPECT_TRUE(otherRaisedEvents.contains(IdOf(name)) || !raisedPayloads(IdOf(name)).empty()) << name;
            }
        }
        const auto* handler = dynamic_cast<const SoundEffectCustomDataHandler*>(entry.customAudioPlayHandler.get());
        // An entry without this handler gives an empty list and the loop does nothing. The operand
        // of decltype is not evaluated, so a null handler is not dereferenced there.
        for (const auto& item : handler ? handler->customSoundDatas : decltype(handler->customSoundDatas){}) {
            // At least one of the events that start the entry must be raised with this payload;
            // otherwise the sound listed for it could not be reached.
            EXPECT_TRUE(std::ranges::any_of(entry.eventIdsToStart,
                                            [&](const std::string& name) {
                                                const std::vector<std::string> payloads = raisedPayloads(IdOf(name));
                                                return std::ranges::find(payloads, item.eventData) != payloads.end();
                                            }))
                << entry.name << " " << item.eventData;
        }
    };
    std::ranges::for_each(controller.audioConfiguration->musicPlayables, check);
    std::ranges::for_each(controller.audioConfiguration->soundPlayables, check);
}

// Clips open when they first play, which may be after their bundle has gone.
TEST_F(AudioControllerTest, AClipFirstPlayedAfterItsBundleIsUnloadedIsHeard) {
    assets.UnloadAllBuiltinAssetBundles();
    EXPECT_GT(Hear(SFX::Button, "Back"), 0.02f);
}

// Opened ahead on a worker, from bytes read at once: a play before the worker is done opens the clip itself.
TEST_F(AudioControllerTest, ClipsOpenedAheadAreHeardWhetherOrNotTheWorkerIsDone) {
    controller.OpenAhead(SFX::Button);
    EXPECT_GT(Hear(SFX::Button, "Back"), 0.02f);
    assets.UnloadAllBuiltinAssetBundles();
    Listen(0.5s);
    EXPECT_GT(Hear(SFX::Button, "Play"), 0.02f);
    // Asking again now that the bundles are gone must do no harm: "Default", which has not played
    // yet, still has to be heard.
    controller.OpenAhead(SFX::Button);
    EXPECT_GT(Hear(SFX::Button, "Default"), 0.02f);
}

TEST_F(AudioControllerTest, OnlyListedPayloadsAndDialogsMakeASound) {
    EXPECT_LT(Hear(SFX::Button, "Other"), silence);
    // A plain text is not tracker data, so it makes no sound. Tracker data does so only with
    // "Dialogs" as its last field, as the next two lines show.
    EXPECT_LT(Hear(SFX::Transition, "not a transition"), silence);
    EXPECT_LT(Hear(SFX::Transition, UiSoundTrackerData{"Any", true, "Screens"}), silence);
    EXPECT_GT(Hear(SFX::Transition, UiSoundTrackerData{"Any", true, "Dialogs"}), silence);
}

TEST_F(AudioControllerTest, AFramesDistinctEventsPlayOnceInOrderEvenWhenOneFails) {
    struct Recorder : AudioPlayHandler {
        mutable std::vector<std::string> played;
        void HandlePlay(const IAudioPlayable&, AudioManager&, const Param& data) const override {
            // Recorded before the throw, so that the failing call appears in the list too.
            played.push_back(data.Text());
            if (data.Text() == "a") {
                throw std::runtime_error("broken handler");
            }
        }
    };
    const auto recorder = std::make_shared<Recorder>();
    AddEntry({"UI/Help_Open", "UI/Post_Round"}).customAudioPlayHandler = recorder;

    events.Track(UI::Help_Open, "a");
    events.Track(UI::Post_Round, "b");
    events.Track(UI::Help_Open, "a");
    events.Track(UI::Help_Open, "a2");
    Listen(0.1s);
    // Four events give three plays, because the second "a" repeats both the event and the payload
    // of the first. Both payloads of Help_Open come before "b", although "b" was raised second.
    // The exception from "a" is logged and does not keep the others from playing.
    EXPECT_THAT(recorder->played, testing::ElementsAre("a", "a2", "b"));
    EXPECT_TRUE(TestLog::TakeException("broken handler"));
}

TEST_F(AudioControllerTest, MusicFollowsTheSceneAndIsNotRestarted) {
    for (const auto& [scene, clip] : {std::pair{"Menu", "music_menu"}, {"CoreGame", "music_round"}}) {
        // The scenes are registered empty, so the music can only follow from the name of the scene
        // that is loaded.
        SceneManager::Get().Register(scene, [](Scene&) {});
        SceneManager::Get().LoadScene(scene);
        // This half second is left out of the measurement, so that the peak below belongs to the
        // new scene's music.
        Listen(0.5s);
        EXPECT_GT(Listen(0.5s), 0.02f);
        EXPECT_EQ(music.Clip()->Name(), clip);
    }
    events.Track(BGM::GameEnter);
    events.Track(BGM::ChangePitch, 1.5f);
    // No frame runs between the event and this check, so the pitch has to change while the event
    // is being raised.
    EXPECT_EQ(music.Pitch(), 1.5f);
    Listen(0.2s);
    // GameEnter came while the round's music was already playing. Full volume 0.2 s later shows
    // that no fade is under way.
    EXPECT_EQ(music.Volume(), 1);

    // Nothing in the game stops the music but another; a configuration may.
    controller.audioConfiguration->musicPlayables.back().eventIdsToStop = {"BGM/GameExit"};
    events.Track(BGM::GameExit);
    Listen(0.5s);
    EXPECT_LT(Listen(0.5s), silence);
}

TEST_F(AudioControllerTest, MusicSinksUnderAResultAndComesBack) {
    // This payload is not one that sinks the music, so the event alone is not enough.
    events.Track(SFX::GameResult, "NotOver");
    Listen(1s);
    EXPECT_EQ(music.Volume(), 1);

    events.Track(SFX::GameResult, "Win");
    Listen(4s);
    EXPECT_LT(music.Volume(), 0.1f);
    // The music is still down 4 s after the event and must be back by 6.5 s, at exactly 1 and not
    // merely close to it.
    Listen(2.5s);
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(AudioControllerTest, DuckedMusicAlwaysComesBack) {
    SoundEffectPlayable& entry = AddEntry({"UI/Help_Open"});
    entry.eventIdsToStop = {"UI/Post_Round"};
    entry.audioClipInfos = {Info("button"), Info("timer_warning")};
    entry.isFadeBGMusic = true;
    entry.fadeBGMusicVolumeRate = 0.5f;
    // Raises an event, lets the given time pass and answers the music's volume. The calls below
    // build on each other, since nothing is reset between them.
    const auto volumeAfter = [this](int eventId, Seconds wait) {
        events.Track(eventId);
        Listen(wait);
        return music.Volume();
    };

    EXPECT_EQ(volumeAfter(UI::Help_Open, 0.9s), 0.5f);
    // Only lets more time pass: the duck still holds at 0.9 s and must have ended by itself at 1.4
    // s, without a stop event.
    EXPECT_EQ(volumeAfter(None, 0.5s), 1);
    EXPECT_EQ(volumeAfter(UI::Help_Open, 0.3s), 0.5f);
    // Here the stop event ends the duck. The sound had been playing for just 0.3 s, well short of
    // the 0.9 s for which the duck held above.
    EXPECT_EQ(volumeAfter(UI::Post_Round, 0.3s), 1);
    audio.SetSoundEnable(false);
    // With sounds switched off the entry is not heard, so it must not lower the music either.
    EXPECT_EQ(volumeAfter(UI::Help_Open, 0.3s), 1);
}

// Its clip is read on a worker at its first play: the music waits for the sound to end, not for its length.
TEST_F(AudioControllerTest, TheRankUpSoundDucksTheMusicUntilItHasPlayed) {
    const Seconds length = Clip("rank_up")->Length();
    events.Track(Game::Level_Up);
    EXPECT_GT(Listen(0.3s), 0.02f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f);
    // Together with the 0.3 s already heard, this runs 0.3 s past the length of the clip, which
    // leaves room for the music to rise again.
    Listen(length);
    EXPECT_EQ(music.Volume(), 1);
}

TEST(ContextMusicPlayHandler, AnswersOnlyToItsSceneOrTransition) {
    using Contexts = std::map<std::string, std::string>;
    MusicBackgroundPlayHandler handler;
    handler.sceneEnterName = "Menu";
    handler.transitionIns = {{"Menu", "Store"}};

    handler.handleType = PlayHandleType::Scene;
    EXPECT_TRUE(handler.ShouldPlay("Menu"));
    // Neither its own scene nor an empty payload is a reason to stop, so entering Menu again does
    // not end the music.
    EXPECT_FALSE(handler.ShouldStop("Menu"));
    EXPECT_FALSE(handler.ShouldStop({}));

    handler.handleType = PlayHandleType::Transition;
    // Both contexts must match, in the right direction: Menu to Store plays, while Store to Menu
    // does not. A payload that lacks the new context is answered with false.
    EXPECT_TRUE(handler.ShouldPlay(Contexts{{"old_context", "Menu"}, {"new_context", "Store"}}));
    EXPECT_FALSE(handler.ShouldPlay(Contexts{{"old_context", "Store"}, {"new_context", "Menu"}}));
    EXPECT_FALSE(handler.ShouldPlay(Contexts{{"old_context", "Menu"}}));
}

using AudioStartUpTest = GameTest;

TEST_F(AudioStartUpTest, LoadsTheConfigurationAndThePlayersSwitches) {
    Boot();
    EXPECT_TRUE(Service<AudioController>().CheckConfiguration());
    const auto setting = Service<GameData>().GetProfileData<UserSetting>();
    setting->musicEnabled = false;
    setting->Save();

    // The new start has to take the switch from the saved profile. The sound switch was left
    // alone, so mixing up the two would show below.
    Reboot();
    EXPECT_FALSE(Service<AudioManager>().IsMusicEnable());
    EXPECT_TRUE(Service<AudioManager>().IsSoundEnable());
}

} // namespace
} // namespace plinkary
