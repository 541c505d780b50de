/*
 * Draws floats, ints and points from one 64-bit state that each draw advances. The same seed
 * therefore gives the same results only if the calls come in the same order.
 */
#include "engine/core/random.h"

namespace hk {

float Random::Float(float min, float max)
{
    constexpr int kBits = 24;
    // 24 bits fit a float exactly. Dividing by 2^24 - 1 lets `t` reach 1, so `max` can come out.
    const float t = static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return min * (1 - t) + max * t;
}

int Random::Int(int min, int end)
{
    if (end <= min) {
        return min;
    }
    // Counted in 64 bits, as the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 Random::InsideUnitSphere()
{
    // Draws from the cube until a point falls inside the sphere, which keeps the spread even. The
    // number of draws varies.
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

// SplitMix64
std::uint64_t Random::Next()
{
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

} // namespace hk
