/*
 * Collects game events as they arrive and, in `LateUpdate`, offers each queued one to the music
 * and sound entries, whose handlers call the `AudioManager`. `LoadConfiguration` has to come
 * first: it connects the listener only once the configuration has passed its check, which is why
 * `ProcessEvent` dereferences the configuration and both default handlers without testing them.
 * The clips of the entries are opened on workers, either after loading or through `OpenAhead`.
 */
#include "content/audio/AudioController.h"

#include "content/audio/AudioConfiguration.h"
#include "content/audio/AudioManager.h"
#include "content/bundles/AssetManager.h"
#include "content/bundles/AssetManagerEx.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "core/startup/Bootstrap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"

namespace plinkary {
namespace {

constexpr std::string_view bundleName = "builtin_audio";
constexpr std::string_view assetName = "AudioConfiguration";

// Both must hold exactly a `T`, so an int 1 and a float 1 are not the same.
template <class T>
bool HoldSame(const Param& a, const Param& b) {
    return a.As<T>() && b.As<T>() && *a.As<T>() == *b.As<T>();
}

/// Texts and numbers compare by value; any other payload is unlike every other.
bool IsSamePayload(const Param& a, const Param& b) {
    // Two events without a payload count as equal. Two equal maps do not, so an event that carries
    // one is queued again each time it arrives.
    return (!a.HasValue() && !b.HasValue()) || HoldSame<std::string>(a, b) || HoldSame<int>(a, b) ||
           HoldSame<float>(a, b);
}

} // namespace

void AudioController::LoadConfiguration() {
    audioConfiguration = AssetManagerEx::LoadAsset<AudioConfiguration>(*_assetManager, bundleName, assetName, true);
    if (!CheckConfiguration()) {
        return;
    }
    // The clips are attached before the listener is connected, so no event can reach an entry
    // whose clips were never set.
    LoadClips();
    _gameEvent->Listen({this, &AudioController::HandleEvent});
    SceneManager::Get().onSceneLoaded.Connect(this, [this](Scene& scene, LoadSceneMode) { OnSceneLoaded(scene); });
}

// The defaults are needed because an entry without a handler of its own falls back on them. One
// null clip info rejects the whole configuration, since the loops over the infos dereference each
// without a test.
bool AudioController::CheckConfiguration() const {
    return audioConfiguration && audioConfiguration->defaultMusicPlayHander &&
           audioConfiguration->defaultSoundPlayHandler &&
           std::ranges::count(audioConfiguration->AllClipInfos(), nullptr) == 0;
}

void AudioController::LoadClips() {
    AudioAssetBundle bundle(_assetManager->GetLoadedAssetBundle(bundleName, true));
    for (const AudioClipInfoPtr& info : audioConfiguration->AllClipInfos()) {
        auto clip = bundle.GetPendingAudioClip(info->clipName);
        // A missing clip is only logged, so that one wrong name does not silence the other
        // entries.
        if (!clip) {
            Log::Error("{} names the missing clip \"{}\"", assetName, info->clipName);
        }
        info->clip.SetPending(std::move(clip));
    }
    // Music is long, and each piece starts as its scene does, in a frame that has the scene to make, so it is opened on
    // a worker ahead: the menu's now, the rest once the start is over and its first screen has come in, since until
    // then they only added to the work that the player waits for.
    for (const MusicBackgroundPlayable& playable : audioConfiguration->musicPlayables) {
        // This looks at the entries' own clips only. Music that a handler holds itself waits for
        // the second pass below, which goes over `AllClipInfos`.
        if (playable.FilterEventToStart(GameEvent::BGM::MenuEnter)) {
            for (const AudioClipInfoPtr& info : playable.audioClipInfos) {
                info->clip.OpenAside();
            }
        }
    }
    StartCoroutine([this]() -> Routine {
        co_await WaitUntil([] { return !Bootstrap::IsBooting() && !Templates::Get().IsIncubating(); });
        co_await WaitForSeconds(0.5s);
        for (const AudioClipInfoPtr& info : audioConfiguration->AllClipInfos()) {
            if (info->type == AudioClipType::MusicBackground) {
                info->clip.OpenAside();
            }
        }
    });
}

void AudioController::OpenAhead(int eventId) const {
    if (!audioConfiguration) {
        return;
    }
    for (const IAudioPlayable& playable : audioConfiguration->soundPlayables) {
        if (playable.FilterEventToStart(eventId)) {
            // The same choice as in `ProcessEntry`. If the two differed, the wrong handler's clips
            // would be opened.
            const AudioPlayHandler& handler = playable.customAudioPlayHandler
                                                  ? *playable.customAudioPlayHandler
                                                  : *audioConfiguration->defaultSoundPlayHandler;
            // The payload is not known yet, so this takes every clip that might be played. The
            // lists are copied, but their elements are shared pointers, so the infos opened are
            // those of the configuration.
            for (const auto& infos : {playable.audioClipInfos, handler.OwnClipInfos()}) {
                for (const AudioClipInfoPtr& info : infos) {
                    info->clip.OpenAside();
                }
            }
        }
    }
}

void AudioController::OnSceneLoaded(const Scene& scene) {
    if (scene.Name() == "Menu") {
        _gameEvent->Track(GameEvent::BGM::MenuEnter);
    } else if (scene.Name() == "CoreGame") {
        _gameEvent->Track(GameEvent::BGM::GameEnter);
    }
}

// Groups payloads under the first arrival of their event. If 7 comes with "a", then 9, then 7 with
// "a" and 7 with "b", the queue is 7 with "a" and "b", then 9: the repeat is dropped, and "b" is
// played before 9 although it came later.
void AudioController::HandleEvent(int eventId, const Param& data) {
    const auto queued = std::ranges::find(_queue, eventId, &QueuedEvent::id);
    if (queued == _queue.end()) {
        _queue.push_back({eventId, {data}});
    } else if (std::ranges::none_of(queued->payloads, [&](const Param& other) { return IsSamePayload(data, other); })) {
        queued->payloads.push_back(data);
    }

    // The pitch changes at once and at every arrival, without waiting for `LateUpdate`. The event
    // is queued like any other as well.
    if (eventId == GameEvent::BGM::ChangePitch) {
        if (const float* pitch = data.As<float>()) {
            _audioManager->SetCurrentBGMPitch(*pitch);
        } else {
            Log::Error("ChangePitch needs a float");
        }
    }
}

void AudioController::LateUpdate() {
    // The queue is emptied before the first event is processed. An event raised by a handler then
    // goes into the new queue for a later `LateUpdate`, instead of growing the vector that this
    // loop walks.
    for (const QueuedEvent& event : std::exchange(_queue, {})) {
        for (const Param& data : event.payloads) {
            ProcessEvent(event.id, data);
        }
    }
}

void AudioController::ProcessEvent(int eventId, const Param& data) {
    for (const IAudioPlayable& playable : audioConfiguration->musicPlayables) {
        ProcessEntry(playable, *audioConfiguration->defaultMusicPlayHander, eventId, data);
    }
    for (const IAudioPlayable& playable : audioConfiguration->soundPlayables) {
        ProcessEntry(playable, *audioConfiguration->defaultSoundPlayHandler, eventId, data);
    }
}

void AudioController::ProcessEntry(const IAudioPlayable& playable, const AudioPlayHandler& defaultHandler, int eventId,
                                   const Param& data) {
    const AudioPlayHandler& handler =
        playable.customAudioPlayHandler ? *playable.customAudioPlayHandler : defaultHandler;
    // An exception ends only this entry's turn, and the other entries still get the event. An
    // event listed under both start and stop plays first and stops second.
    try {
        if (playable.FilterEventToStart(eventId)) {
            handler.HandlePlay(playable, *_audioManager, data);
        }
        if (playable.FilterEventToStop(eventId)) {
            handler.HandleStop(playable, *_audioManager, data);
        }
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace plinkary
