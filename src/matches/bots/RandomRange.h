#pragma once

#include "foundation/Random.h"
#include "foundation/json/Record.h"
#include "foundation/math/Saturating.h"

namespace plinkary {

/// A range of whole numbers that includes both bounds.
struct RandomRange {
    PV_RECORD(RandomRange, (), lowerBound, upperBound)

    void SetRange(int lower, int upper) { *this = {lower, upper}; }
    bool IsInRange(int value) const { return lowerBound <= value && value <= upperBound; }
    int Draw() const { return Random::Range(lowerBound, SaturatingAdd(upperBound, 1)); }

    int lowerBound = 0;
    int upperBound = 0;
};

} // namespace plinkary
