/*
 * Maps points between world units and screen pixels through the rectangle that a view sees, and
 * keeps the game's picture within its limits of shape. The main view is built on demand from the
 * camera that was enabled last.
 */
#include "engine/render/camera.h"

#include "engine/content/fields.h"
#include "engine/systems.h"

namespace hk {

Vec2 Screen::Size()
{
    return Sys().screenSize;
}

float Screen::Aspect()
{
    return Size().x / Size().y;
}

Vec2 Screen::Fit(Vec2 window)
{
    constexpr float kNarrowest = 4.0F / 3;
    constexpr float kWidest = 21.0F / 9;
    // A window of 1000 by 1000 gives 1000 by 750: the width is within its limit, and the height is
    // cut to 1000 / (4 / 3).
    return glm::min(window, glm::ceil(Vec2(window.y * kWidest, window.x / kNarrowest)));
}

Rect CameraView::Visible() const
{
    const Vec2 half{size * Screen::Aspect(), size};
    return {Vec2(position) - half, Vec2(position) + half};
}

Vec3 CameraView::WorldToScreen(Vec3 point) const
{
    const Rect visible = Visible();
    return {(Vec2(point) - visible.min) / visible.Size() * Screen::Size(), point.z};
}

Vec3 CameraView::ScreenToWorld(Vec3 point) const
{
    return {Visible().At(Vec2(point) / Screen::Size()), point.z};
}

HK_COMPONENT(Camera);

void Camera::Describe(Fields& fields)
{
    HK_FIELDS(fields, size);
}

void Camera::OnEnable()
{
    Sys().mainCamera = this;
}

CameraView Camera::MainView()
{
    return Sys().mainCamera ? Sys().mainCamera->View() : CameraView::Interface();
}

CameraView Camera::View() const
{
    return {GetNode().Position(), size};
}

} // namespace hk
