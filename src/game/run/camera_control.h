#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace hk {

class Camera;

/// The run's camera. Its left edge stays on the level's left bound; it follows its target up and down, zooms and
/// shakes. A size is half the visible height, and a zoom's `transitionDuration` is a rate: size units a second.
class CameraControl : public Component {
public:
    Vec2 bottomLeftBounds{};
    Vec2 topRightBounds{};
    bool isAspectRatio_Low = false;

    /// Once the hero exists.
    void Init();
    void UpdatePosition(bool smooth);
    void SetTargetToFollow(Node& target);
    /// How far below its target the camera's centre sits.
    void SetCharacterOffset_Y(float newOffset_Y, bool smooth);
    void ResetCharacterOffset(bool smooth);

    /// With the reset off, the size holds until the next `Zoom`, and `ZoomAndReset` is ignored meanwhile.
    void Zoom(float size, float transitionDuration, bool enableZoomCameraAndReset);
    void ZoomAndReset(float size, float duration, float transitionDuration);
    void Shake(float amount, float duration);

    /// The limits of the camera's centre.
    float GetCameraPositionIntoLevel_MaxY() const { return yMax; }
    float GetCameraPositionIntoLevel_MinY() const { return yMin; }
    float GetFirstThirdOfTheScreenWidth() const;
    float GetThirdOfTheScreenHeight() const;
    Bounds GetCameraBounds() const;
    float GetCameraBoundsMaxY() const;

    void Describe(Fields& fields) override;
    void OnAfterFrame() override;

private:
    Vec2 HalfView() const;
    void BeginZoom(float size, float rate);
    void StepZoom();
    void StepShake();

    float characterOffset_y = 2.1F;
    float initialCharacterOffset_y = 0;
    /// The share of the way to its goal that the camera covers in a second.
    float speed = 8;
    Ref<Camera> mainCamera;
    Ref<Node> targetFollow;
    float yMin = 0;
    float yMax = 0;

    float initialCameraZoom = 0;
    float newCameraSize = 0;
    float cameraTransitionDuration = 1;
    /// When the target size was reached, and how long it is held.
    float zoomInDelay = 0;
    float zoomDuration = 0;
    bool isZooming = false;
    bool resetZoom = false;
    bool zoomCameraAndResetEnable = true;

    float shakeDuration = 0;
    float shakeAmount = 0.5F;
    Vec3 startPosition{};
    /// Units a second, back to where a shake began.
    float cameraSpeed = 0.9F;
    bool isShaking = false;
    Random shakeRandom{1};
};

} // namespace hk
