#pragma once

#include "foundation/time/Seconds.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plinkary {

/// A mono or stereo sound file in memory. Its samples are decoded when they are first heard.
class AudioClip {
public:
    /// Takes the bytes of a WAV, Ogg or FLAC file. Throws `std::runtime_error` when they are not a playable sound.
    AudioClip(std::string name, std::string fileBytes);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    Seconds Length() const;

    /// Interleaved by channel.
    std::span<const std::int16_t> Samples() const;

private:
    std::string _name;
    std::string _fileBytes;
    int _channels = 0;
    int _sampleRate = 0;
    std::int64_t _frames = 0;
    mutable std::vector<std::int16_t> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace plinkary
