#pragma once

#include "engine/render/picture_source.h"

#include <optional>

namespace hk {

/// A picture turned about its pivot by `step` of `steps` equal steps of a whole turn, counter-clockwise, and painted
/// so: drawn unturned, it lands on the screen where the picture drawn turned would, as a plain rectangle.
class TurnedPicture final : public PictureSource {
public:
    /// For a picture that `Turns`.
    TurnedPicture(std::shared_ptr<const PictureSource> picture, int steps, int step);

    Rect Bounds() const override;
    Rect Reach() const override;
    float UsualScale() const override { return picture->UsualScale(); }
    void Paint(Bitmap& bitmap) const override { picture->PaintTurned(bitmap, Bounds(), angle); }
    std::shared_ptr<void> HoldSource() const override { return picture->HoldSource(); }

private:
    std::shared_ptr<const PictureSource> picture;
    Affine turn;
    /// Radians.
    float angle;
};

/// How a small picture that is drawn turned can be drawn unturned instead: turned by a step of a whole turn, the
/// steps so fine that no point of it moves by more than half a pixel.
struct Unturning {
    int steps = 1;
    int step = 0;
    /// From the px of the picture turned by the step to the screen, with no turn.
    Affine toScreen;

    /// From the picture's px to those of the picture turned by the step.
    Affine Turn() const;
};

/// Null for a picture drawn unturned already, one with a side of more than `kLargestUnturned` pixels on the screen,
/// or one drawn skewed. `box` is around the pivot.
std::optional<Unturning> Unturn(const Rect& box, const Affine& toScreen);

/// Pixels. A larger picture needs finer steps, and so more rasters, each of them larger.
constexpr float kLargestUnturned = 64;

} // namespace hk
