/*
 * Checks a sound file's header when a clip is made, and decodes its samples to 16 bits when they
 * are first asked for. Each of the two steps opens its own reader over the bytes that the clip
 * holds, which libsndfile reads through callbacks as if they were a file. The constructor's limits
 * also bound what the decoding allocates, so `Samples` does not check again.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace plinkary {
namespace {

// A damaged header may claim any length, and the samples are allocated by it.
constexpr std::int64_t maxFrames = 48'000LL * 60 * 30;

/// Reads a sound file out of memory.
class SoundReader {
public:
    explicit SoundReader(std::string_view bytes) : _bytes(bytes) {
        SF_VIRTUAL_IO io{.get_filelen = &Size, .seek = &Seek, .read = &Read, .write = nullptr, .tell = &Tell};
        // Opening already calls back into this object, so the bytes and the offset must be set by
        // now. The library keeps `this`, which is why a reader cannot be copied.
        _file.reset(sf_open_virtual(&io, SFM_READ, &_info, this));
    }
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    const SF_INFO& Info() const { return _info; }

    std::vector<std::int16_t> ReadAll() {
        // Read as floats and clamp: compressed formats overshoot full scale, which would wrap round as integers.
        std::vector<float> levels(static_cast<std::size_t>(_info.frames * _info.channels));
        // If fewer frames can be read than the header claims, the rest stay zero, which is
        // silence.
        sf_readf_float(_file.get(), levels.data(), _info.frames);
        std::vector<std::int16_t> samples(levels.size());
        // A level of 1.5 becomes 32767 and one of -1 becomes -32767. The order of the arguments
        // matters: a NaN fails the comparison in `std::max` and ends as -1, so the cast is always
        // defined.
        std::ranges::transform(levels, samples.begin(), [](float level) {
            return static_cast<std::int16_t>(std::min(1.0f, std::max(-1.0f, level)) *
                                             std::numeric_limits<std::int16_t>::max());
        });
        return samples;
    }

private:
    static SoundReader& Of(void* self) { return *static_cast<SoundReader*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self)._bytes); }
    static sf_count_t Tell(void* self) { return Of(self)._offset; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        // With 100 bytes and the offset at 40, a seek by 80 from there is cut to 60 and ends at
        // 100; one by -50 ends at 0.
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        return Of(self)._offset = origin + std::clamp(offset, -origin, Size(self) - origin);
    }

    static sf_count_t Read(void* destination, sf_count_t count, void* self) {
        // At the end nothing is left, so the count becomes 0, which tells the library that the
        // file is over.
        count = std::clamp<sf_count_t>(count, 0, Size(self) - Tell(self));
        std::memcpy(destination, Of(self)._bytes.data() + Tell(self), static_cast<std::size_t>(count));
        Of(self)._offset += count;
        return count;
    }

    std::string_view _bytes;
    sf_count_t _offset = 0;
    SF_INFO _info{};
    // Declared last, so it closes first, while the members that its callbacks use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, &sf_close};
};

} // namespace

AudioClip::AudioClip(std::string name, std::string fileBytes)
    : _name(std::move(name)), _fileBytes(std::move(fileBytes)) {
    const SoundReader reader(_fileBytes);
    const SF_INFO& info = reader.Info();
    if (!reader.IsOpen() || info.channels > 2 || info.frames <= 0 || info.frames > maxFrames) {
        throw std::runtime_error(fmt::format("\"{}\" is not a playable mono or stereo sound", _name));
    }
    _channels = info.channels;
    _sampleRate = info.samplerate;
    _frames = info.frames;
}

Seconds AudioClip::Length() const {
    return Seconds(static_cast<double>(_frames) / _sampleRate);
}

std::span<const std::int16_t> AudioClip::Samples() const {
    // The span points into this cache, so it is valid only as long as the clip.
    if (_samples.empty()) {
        _samples = SoundReader(_fileBytes).ReadAll();
    }
    return _samples;
}

} // namespace plinkary
