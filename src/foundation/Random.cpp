#include "foundation/Random.h"

#include <mutex>
#include <random>

namespace plinkary {
namespace {

std::mutex generatorMutex;

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

// The standard distributions differ between libraries, and a seed should give the same game everywhere.
std::uint64_t NextBits() {
    const std::lock_guard lock(generatorMutex);
    return Generator()();
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    const std::lock_guard lock(generatorMutex);
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    const std::int64_t width = std::int64_t{max} - min;
    if (width == 0) {
        return min;
    }
    const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(width)));
    return static_cast<int>(width > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    return static_cast<float>(Range(double{min}, double{max}));
}

double Random::Range(double min, double max) {
    constexpr std::uint64_t largest = (std::uint64_t{1} << 53) - 1;
    return std::lerp(min, max, static_cast<double>(NextBits() & largest) / largest);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) {
        throw std::out_of_range("There is nothing to choose from");
    }
    return NextBits() % count;
}

bool IsPercentTrigger(float percent) {
    return Random::Value() <= std::clamp(percent, 0.0f, 1.0f);
}

} // namespace plinkary
