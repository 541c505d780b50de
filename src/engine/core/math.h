#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <numbers>

namespace hk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees)
{
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / kPi);
}

/// Unlike `std::clamp`, this is defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

/// 1 for zero as well.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0F : 1.0F;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// One step of a critically damped spring that never overshoots. `velocity` is carried from step to step.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// The unit vector, or zero for a vector that is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// The same angle in [0, 360).
float WrapAngle(float degrees);

/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

// Conversions to int saturate, and give 0 for NaN.
int ToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// An axis-aligned box in the world.
struct Bounds {
    Vec3 center{};
    Vec3 extents{};

    static Bounds Between(Vec2 min, Vec2 max) { return {Vec3((min + max) / 2.0F, 0), Vec3((max - min) / 2.0F, 0)}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0F; }
};

/// A rectangle with y up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0F; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Rectangles that only touch do not overlap: a pixel on the line between them belongs to one side only.
    bool Overlaps(const Rect& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// A flat transform: two axes and an origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
    Affine Scaled(float factor) const { return {x * factor, y * factor, origin}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Only for a determinant other than zero.
    Affine Inverse() const;
    Rect Enclose(const Rect& rect) const;
};

} // namespace hk
