/*
 * Turns a node's local position, angles and scale into its world pose, and world values back into
 * local ones. Setters store the local value and mark the pose stale down the tree; the next read
 * through World refreshes the parents first, then the node. A rotation matrix without scale is
 * kept beside the angles, so directions ignore scale. World setters convert through the parent and
 * need a node that has one.
 */
#include "engine/scene/node.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace hk {
namespace {

glm::mat3 RotationFrom(Vec3 degrees)
{
    // The first index is the column: for axis 2, u is x and v is y, so 90 degrees makes column 0
    // (0, 1, 0) and x turns to y.
    const auto about = [&degrees](int axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        glm::mat3 turn(1);
        turn[u][u] = turn[v][v] = std::cos(Radians(degrees[axis]));
        turn[u][v] = std::sin(Radians(degrees[axis]));
        turn[v][u] = -turn[u][v];
        return turn;
    };
    return degrees.x == 0 && degrees.y == 0 ? about(2) : about(1) * about(0) * about(2);
}

// Undoes the product y * x * z, whose third column is (cos x sin y, -sin x, cos x cos y).
Vec3 AnglesOf(const glm::mat3& rotation)
{
    constexpr float kGimbalLock = 0.99999F;
    const float sineX = -rotation[2][1];
    // Near x = 90 or -90 the turns about y and z share an axis and cos x is almost 0, so z becomes
    // 0 and y carries both.
    if (std::abs(sineX) > kGimbalLock) {
        return {Sign(sineX) * 90, Degrees(std::atan2(-rotation[0][2], rotation[0][0])), 0};
    }
    return {Degrees(std::asin(sineX)), Degrees(std::atan2(rotation[2][0], rotation[2][2])),
            Degrees(std::atan2(rotation[0][1], rotation[1][1]))};
}

Vec3 Wrapped(Vec3 angles)
{
    return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

} // namespace

void Node::SetLocalPosition(Vec3 value)
{
    localPosition = value;
    InvalidatePose(false);
}

Vec3 Node::LocalAngles() const
{
    return Wrapped(localAngles);
}

void Node::SetLocalAngles(Vec3 value)
{
    localAngles = value;
    localRotation = RotationFrom(value);
    InvalidatePose(true);
}

void Node::SetLocalScale(Vec3 value)
{
    localScale = value;
    InvalidatePose(true);
}

void Node::SetPosition(Vec3 value)
{
    // RefreshPose adds the anchor point to the local position, so it comes off here.
    SetLocalPosition(parent->InverseTransformPoint(value) - Vec3(anchorPoint, 0));
}

void Node::SetX(float x)
{
    SetPosition({x, Position().y, Position().z});
}

void Node::SetY(float y)
{
    SetPosition({Position().x, y, Position().z});
}

Vec3 Node::Angles() const
{
    // Under an unturned parent the stored angles are used, as the matrix would give (120, 0, 0)
    // back as (60, 180, 180).
    return parent->WorldRotation() == glm::mat3(1) ? LocalAngles() : Wrapped(AnglesOf(WorldRotation()));
}

void Node::SetAngles(Vec3 value)
{
    if (parent->WorldRotation() == glm::mat3(1)) {
        SetLocalAngles(value);
    } else {
        SetWorldRotation(RotationFrom(value));
    }
}

Vec3 Node::WorldScale() const
{
    return parent != nullptr ? parent->WorldScale() * localScale : localScale;
}

void Node::Translate(Vec3 delta)
{
    SetPosition(Position() + delta);
}

void Node::Rotate(Vec3 angles)
{
    if (angles.x == 0 && angles.y == 0) {
        // The z turn is applied first of the three, so one about the node's own z simply adds up:
        // 350 + 20 becomes 10.
        SetLocalAngles(Wrapped(localAngles + angles));
    } else {
        SetLocalAngles(AnglesOf(localRotation * RotationFrom(angles)));
    }
}

void Node::LookAt(Vec3 point, Vec3 up)
{
    const Vec3 forward = Normalized(point - Position());
    if (forward == Vec3()) {
        return;
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3()) {
        // With up along forward the cross product is zero; shifting the components makes (0, 1, 0)
        // into (1, 0, 0), which yields a right again.
        right = Normalized(glm::cross(Vec3(up.y, up.z, up.x), forward));
    }
    SetWorldRotation(glm::mat3(right, glm::cross(forward, right), forward));
}

Vec3 Node::TransformDirection(Vec3 local) const
{
    return WorldRotation() * local;
}

Vec3 Node::TransformPoint(Vec3 local) const
{
    const Node& pose = World();
    return pose.worldPosition + pose.worldBasis * local;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const
{
    // World also brings worldPosition up to date, so it has to be called before that is read.
    if (World().isUpright) {
        return world - worldPosition;
    }
    // Undone level by level rather than by inverting the basis, so that an axis scaled to 0 spares the others.
    Vec3 local =
        glm::transpose(localRotation) * (parent->InverseTransformPoint(world) - localPosition - Vec3(anchorPoint, 0));
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    }
    return local;
}

Affine Node::WorldMatrix() const
{
    const Node& pose = World();
    return {Vec2(pose.worldBasis[0]), Vec2(pose.worldBasis[1]), Vec2(pose.worldPosition)};
}

Vec3 Node::DrawnPosition() const
{
    Vec3 position = Position();
    for (const Node* node = this; node != nullptr; node = node->parent) {
        position += Vec3(node->drawOffset, 0);
    }
    return position;
}

Affine Node::DrawnMatrix() const
{
    Affine matrix = WorldMatrix();
    matrix.origin = DrawnPosition();
    return matrix;
}

void Node::RefreshPose() const
{
    const Node* outer = parent != nullptr ? &parent->World() : nullptr;
    // A node that has only moved keeps its basis and skips the matrix product.
    if (std::exchange(basisIsStale, false)) {
        worldBasis = (outer != nullptr ? outer->worldBasis : glm::mat3(1)) * glm::mat3(localRotation[0] * localScale.x,
                                                                                       localRotation[1] * localScale.y,
                                                                                       localRotation[2] * localScale.z);
        isUpright = worldBasis == glm::mat3(1);
    }
    const Vec3 offset = localPosition + Vec3(anchorPoint, 0);
    worldPosition = outer == nullptr   ? Vec3() + offset
                    : outer->isUpright ? outer->worldPosition + offset
                                       : outer->worldPosition + outer->worldBasis * offset;
    poseIsStale = false;
}

// RefreshPose updates the parent first, so a refresh leaves no fresh node under a stale parent;
// the early return depends on that.
void Node::InvalidatePose(bool basisToo)
{
    // Whatever is stale here is stale in all descendants too.
    if (poseIsStale && (basisIsStale || !basisToo)) {
        return;
    }
    poseIsStale = true;
    basisIsStale |= basisToo;
    for (Node* child : children) {
        child->InvalidatePose(basisToo);
    }
}

glm::mat3 Node::WorldRotation() const
{
    return parent != nullptr ? parent->WorldRotation() * localRotation : localRotation;
}

void Node::SetWorldRotation(const glm::mat3& rotation)
{
    // A rotation's transpose is its inverse. When nothing changes, the stored angles stay as they
    // were set.
    const glm::mat3 local = glm::transpose(parent->WorldRotation()) * rotation;
    if (local != localRotation) {
        SetLocalAngles(AnglesOf(local));
    }
}

} // namespace hk
