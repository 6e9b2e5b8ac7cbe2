#pragma once

#include "content/audio/AudioManager.h"
#include "content/bundles/AssetManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <thread>

namespace plinkary {

/// An audio manager with the game's own clips, heard through the loopback.
class AudioFixture : public testing::Test, public Owner {
protected:
    static constexpr float silence = 0.001f;
    static constexpr Seconds frame = 0.02s;

    AudioFixture() {
        AudioOutput::Get().OpenLoopback();
        assets.LoadBuiltInBundleFromStreaming("builtin_audio");
    }

    /// Runs frames, and answers the loudest sample that they rendered.
    float Listen(Seconds length) {
        float peak = 0;
        for (long frames = std::lround(length / frame); frames > 0; --frames) {
            // A clip's first play waits for a worker to read it, in real time, as the window's frames do.
            while (engine.HasRealWork()) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            engine.Step(frame);
            for (const float sample : AudioOutput::Get().Render(frame)) {
                peak = std::max(peak, std::abs(sample));
            }
        }
        return peak;
    }

    AudioClipPtr Clip(const std::string& name) {
        return AudioAssetBundle(assets.GetLoadedAssetBundle("builtin_audio", true)).GetAudioClip(name);
    }

    AudioClipInfoPtr Info(const std::string& name, AudioClipInfo settings = {}) {
        settings.clip.Set(Clip(name));
        return std::make_shared<AudioClipInfo>(settings);
    }

    template <class T>
    static T& AddService() {
        return Container::Global().Bind<T>(&SceneManager::Get().PersistentRoot().AddComponent<T>());
    }

    Engine engine;
    AssetManager& assets = AddService<AssetManager>();
    AudioManager& audio = AddService<AudioManager>();
    AudioSource& music = audio.MusicSource(AudioClipType::MusicBackground);
};

} // namespace plinkary
