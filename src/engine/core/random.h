#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace hk {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// Either bound can come out.
    float Float(float min, float max);
    /// From `min` up to but not including `end`; `min` when the range is empty.
    int Int(int min, int end);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The one generator behind every outcome of the game. Looks and sounds keep generators of their own.
Random& Rng();

} // namespace hk
