/*
 * Frames the run: `UpdatePosition` advances the zoom and the shake, derives the vertical limits
 * from the resulting view, and then moves the node towards its goal. `Zoom`, `ZoomAndReset` and
 * `Shake` only record what is wanted; the two step methods carry it out over the following frames.
 * `Init` has to come first, because it fetches the camera and the node to follow, and records the
 * size and offset that the resets return to.
 */
#include "game/run/camera_control.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

namespace hk {
namespace {

constexpr float kLowAspect = 1.5F;
constexpr float kOffsetTweenDuration = 0.5F;
/// The share of the way to each random point that a shake covers in a second.
constexpr float kShakeRate = 3;

} // namespace

HK_COMPONENT(CameraControl);

void CameraControl::Describe(Fields& fields)
{
    HK_FIELDS(fields, bottomLeftBounds, topRightBounds, characterOffset_y, speed, cameraSpeed);
}

void CameraControl::Init()
{
    mainCamera = GetNode().Get<Camera>();
    targetFollow = Hero().GetNode();
    isAspectRatio_Low = Screen::Aspect() < kLowAspect;
    initialCameraZoom = mainCamera->size;
    initialCharacterOffset_y = characterOffset_y;
}

void CameraControl::OnAfterFrame()
{
    if (Time::Scale() != 0) {
        UpdatePosition(/*smooth=*/true);
    }
}

void CameraControl::UpdatePosition(bool smooth)
{
    // The zoom steps first so that the limits below fit this frame's size. A call with `smooth`
    // off advances the zoom and the shake as well.
    StepZoom();
    StepShake();

    const Vec2 halfView = HalfView();
    yMin = bottomLeftBounds.y + halfView.y;
    yMax = topRightBounds.y - halfView.y;
    const Vec3 position = GetNode().Position();
    // With a size of 6 and an aspect of 1.5 the half view is 9 by 6, so the centre belongs 9 units
    // right of the left bound. The height is clamped to keep the view between the lower and upper
    // bounds.
    const Vec3 goal{bottomLeftBounds.x + halfView.x,
                    Clamp(targetFollow->DrawnPosition().y - characterOffset_y, yMin, yMax), position.z};
    GetNode().SetPosition(smooth ? Lerp(position, goal, speed * Time::Delta()) : goal);
}

void CameraControl::SetTargetToFollow(Node& target)
{
    targetFollow = target;
}

void CameraControl::SetCharacterOffset_Y(float newOffset_Y, bool smooth)
{
    if (smooth) {
        tween::Value(*this, characterOffset_y, newOffset_Y, kOffsetTweenDuration);
    } else {
        characterOffset_y = newOffset_Y;
    }
}

void CameraControl::ResetCharacterOffset(bool smooth)
{
    SetCharacterOffset_Y(initialCharacterOffset_y, smooth);
}

void CameraControl::Zoom(float size, float transitionDuration, bool enableZoomCameraAndReset)
{
    zoomCameraAndResetEnable = enableZoomCameraAndReset;
    BeginZoom(size, transitionDuration);
}

void CameraControl::ZoomAndReset(float size, float duration, float transitionDuration)
{
    if (zoomCameraAndResetEnable) {
        // `Zoom` leaves this alone, so with the reset on it holds for the time last given here, or
        // 0.
        zoomDuration = duration;
        BeginZoom(size, transitionDuration);
    }
}

void CameraControl::BeginZoom(float size, float rate)
{
    isZooming = true;
    resetZoom = false;
    newCameraSize = size;
    cameraTransitionDuration = rate;
}

// `resetZoom` splits a zoom into two phases: moving to the new size, then holding it and moving
// back. With the reset off the second phase idles, and `isZooming` stays set.
void CameraControl::StepZoom()
{
    if (!isZooming) {
        return;
    }
    float& size = mainCamera->size;
    const float step = cameraTransitionDuration * Time::Delta();
    if (!resetZoom) {
        size = MoveTowards(size, newCameraSize, step);
        if (size == newCameraSize) {
            zoomInDelay = Time::Now();
            resetZoom = true;
        }
    } else if (zoomCameraAndResetEnable && Time::Now() > zoomInDelay + zoomDuration) {
        size = MoveTowards(size, initialCameraZoom, step);
        if (size == initialCameraZoom) {
            isZooming = false;
            resetZoom = false;
        }
    }
}

void CameraControl::Shake(float amount, float duration)
{
    shakeDuration = duration;
    shakeAmount = amount;
    startPosition = GetNode().LocalPosition();
    isShaking = true;
}

void CameraControl::StepShake()
{
    if (!isShaking) {
        return;
    }
    Node& node = GetNode();
    if (shakeDuration > 0) {
        // Each frame draws a new point and goes only part of the way: at 0.02 seconds a frame that
        // is 3 * 0.02 = 6%, so an amount of 5 moves a camera at rest by at most 0.3 units.
        const Vec3 goal = startPosition + shakeRandom.InsideUnitSphere() * shakeAmount;
        node.SetLocalPosition({Vec2(Lerp(node.LocalPosition(), goal, kShakeRate * Time::Delta())), startPosition.z});
        shakeDuration -= Time::Delta();
    } else {
        node.SetLocalPosition(MoveTowards(node.LocalPosition(), startPosition, cameraSpeed * Time::Delta()));
        isShaking = node.LocalPosition().y != startPosition.y;
    }
}

Vec2 CameraControl::HalfView() const
{
    return {mainCamera->size * Screen::Aspect(), mainCamera->size};
}

float CameraControl::GetFirstThirdOfTheScreenWidth() const
{
    // Counted from the left bound: a half width of 9 gives 2 * 9 / 3 = 6 units.
    return bottomLeftBounds.x + 2 * HalfView().x / 3;
}

float CameraControl::GetThirdOfTheScreenHeight() const
{
    return 2 * HalfView().y / 3;
}

Bounds CameraControl::GetCameraBounds() const
{
    return {GetNode().Position(), Vec3(HalfView(), 0)};
}

float CameraControl::GetCameraBoundsMaxY() const
{
    return GetCameraBounds().Max().y;
}

} // namespace hk
