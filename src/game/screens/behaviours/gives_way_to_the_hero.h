#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

/// A window of the run that keeps the hero in sight. It opens where it was laid out unless that would cover him, and
/// then as far to one side as clears him; while it is open and he tumbles or falls under it, it glides further that
/// way. It keeps the margin from him and from the sides of the screen; where neither side has the room, it goes as far
/// as it can towards the side nearer to clearing him. It counts all that the window shows, its ribbon and the buttons
/// that pop in below it too, each at its full size.
class GivesWayToTheHero : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    /// How far it moves sideways to clear him from where it stands, on the interface; 0 when it covers nothing.
    float ShiftToClear() const;

    /// In the window's own units: between it and the hero, and between it and a side of the screen.
    float margin = 40;
    /// How fast it glides while open, in its own units a second.
    float glideSpeed = 1500;

    Vec3 laidOut{};
    /// The side that it has stepped to: 1 right, -1 left, 0 none yet.
    int side = 0;
};

} // namespace hk
