#pragma once

#include "foundation/Random.h"
#include "foundation/json/Record.h"

namespace plinkary {

/// A span of numbers that a designer sets.
struct RangeFloat {
    float from = 0;
    float to = 0;

    float Length() const { return to - from; }
    float Random() const { return plinkary::Random::Range(from, to); }

    PV_RECORD(RangeFloat, (), from, to)
};

} // namespace plinkary
