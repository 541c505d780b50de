/*
 * Does the arithmetic behind movement, angles, conversions to int and flat transforms. The
 * functions keep no state: `SmoothDamp` hands its velocity back to the caller, who passes it in
 * again at the next step. The int helpers work in double and all end in `ToInt`, which is where
 * they saturate.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hk {

float InverseLerp(float from, float to, float value)
{
    // Equal ends would divide by zero.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative: the first test then fails for equal
    // points, and the division would be 0 / 0.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    constexpr float kShortestSmoothTime = 0.0001F;
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);

    // Chasing a nearer point when the target is far away is what limits the speed: the spring
    // never feels an offset longer than `maxSpeed * smoothTime`.
    const Vec3 reachable = MoveTowards(from, to, maxSpeed * smoothTime);
    const Vec3 offset = from - reachable;
    // The exact solution of a critically damped spring over the step, not an approximation by
    // small steps, so a long `deltaTime` stays stable. `drift` must be taken from the old velocity
    // before the next line replaces it.
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    const Vec3 result = reachable + (offset + drift) * decay;

    // A positive product means that the result lies past the target as seen from the start. The
    // step then ends on the target, at rest.
    if (glm::dot(to - from, result - to) > 0) {
        velocity = {};
        return to;
    }
    return result;
}

Vec3 Normalized(Vec3 vector)
{
    constexpr float kShortest = 1e-5F;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec3();
}

float WrapAngle(float degrees)
{
    // `floor` rounds down for negative angles too: -90 gives -90 - 360 * -1 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle can round to exactly 360, which is outside the range.
    return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    const float delta = WrapAngle(to - from);
    return delta > 180 ? delta - 360 : delta;
}

int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // NaN fails every comparison and would pass through `Clamp`. The limits are applied before the
    // cast, because casting a double that does not fit an int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}
int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}
int SaturatingAdd(int a, int b)
{
    return ToInt(static_cast<double>(a) + b);
}
int SaturatingMultiply(int a, int b)
{
    // A double may round a product beyond 2^53, but that is far outside the range of int and
    // saturates anyway.
    return ToInt(static_cast<double>(a) * b);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes, so it can only be filled in once they are set.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Rect Affine::Enclose(const Rect& rect) const
{
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() / 2.0F;
    // Absolute values give the reach of the turned box on each side. A 2 by 2 box turned by 45
    // degrees has extents of about 0.71 + 0.71 = 1.41.
    const Vec2 extents = glm::abs(x * half.x) + glm::abs(y * half.y);
    return {center - extents, center + extents};
}

} // namespace hk
