/*
 * Builds a WAV file in memory, a 44-byte header and then the samples, with numbers stored low byte
 * first.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace plinkary {

/// A mono 16-bit WAV file of these samples.
inline std::string MonoWav(int rate, const std::vector<std::int16_t>& samples) {
    std::string file;
    const auto put = [&](int value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            // With size 2, 300 becomes the bytes 44 and 1.
            file += static_cast<char>(value >> 8 * byte);
        }
    };
    const int bytes = static_cast<int>(samples.size()) * 2;
    file += "RIFF";
    // Counts what follows this field: three samples take 6 bytes, which gives 42.
    put(36 + bytes, 4);
    file += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {rate * 2, 4}, {2, 2}, {16, 2}}) {
        put(value, size);
    }
    file += "data";
    put(bytes, 4);
    for (const std::int16_t sample : samples) {
        put(sample, 2);
    }
    return file;
}

} // namespace plinkary
