#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

/// The picture that the game fills: the window, less any bars that keep it between 4:3 and 21:9.
namespace Screen {

/// In pixels.
Vec2 Size();
float Aspect();
/// The size that it has in a window of that size.
Vec2 Fit(Vec2 window);

} // namespace Screen

/// What a camera sees. Screen points are pixels from the bottom left; z passes through.
struct CameraView {
    Vec3 position{};
    /// Half the visible height, in world units.
    float size = 5.4F;

    /// The fixed camera of the interface.
    static CameraView Interface() { return {}; }

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Rect Visible() const;
};

/// The world's camera. A scene without one is seen as the interface is.
class Camera : public Component {
public:
    float size = 5.4F;

    /// The view of the camera enabled last.
    static CameraView MainView();
    CameraView View() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

} // namespace hk
