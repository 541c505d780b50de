#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

#include <atomic>
#include <memory>

namespace hk {

/// Turns a box with y down into one with y up.
inline Rect FlipY(const Rect& box)
{
    return {{box.min.x, -box.max.y}, {box.max.x, -box.min.y}};
}

/// Vector art that can be turned into pixels at any size: an SVG, a part of a rig's sheet or a glyph. A picture is
/// cheap until it is drawn, and is always owned by a shared pointer, because workers hold it while they rasterise it.
class PictureSource : public std::enable_shared_from_this<PictureSource> {
public:
    virtual ~PictureSource() = default;

    /// In px around the pivot, y up.
    virtual Rect Bounds() const = 0;
    /// Around what it paints, no larger than `Bounds`.
    virtual Rect Ink() const { return Bounds(); }
    /// A box that is probably no smaller than `Bounds`, and costs nothing to ask for.
    virtual Rect Reach() const { return Bounds(); }
    virtual Slice Borders() const { return {}; }
    /// The scale it is most likely to be shown at.
    virtual float UsualScale() const { return 1; }
    /// Draws `Bounds` over the whole bitmap. Called on worker threads.
    virtual void Paint(Bitmap& bitmap) const = 0;
    /// Keeps whatever `Paint` shares with other pictures in memory for as long as the result is held.
    virtual std::shared_ptr<void> HoldSource() const { return nullptr; }
    /// The pictures that are likely to be needed soon after this one.
    virtual std::vector<std::shared_ptr<const PictureSource>> Companions() const { return {}; }

    /// A number that no other picture has had.
    std::size_t Id() const { return id; }

private:
    static inline std::atomic<std::size_t> nextId = 0;
    const std::size_t id = nextId++;
};

} // namespace hk
