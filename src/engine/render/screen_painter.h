#pragma once

#include "engine/render/convex_clip.h"
#include "engine/render/painter.h"

#include <unordered_map>

namespace hk {

class RasterCache;
struct CameraView;
struct Raster;

/// The painter that puts triangles on the screen. What is out of sight costs next to nothing, and if it is near, its
/// picture is rasterised ahead.
class ScreenPainter final : public Painter {
public:
    ScreenPainter(RasterCache& rasters, DrawList& list, Vec2 screenSize);

    void SetView(const CameraView& camera);
    /// While on, draws nothing: each picture that would be drawn on the screen or near it is painted ahead at the
    /// size it would be drawn at, and kept as if drawn for `frames` frames, once `PaintAheadFor(0)` ends it.
    void PaintAheadFor(long frames);

    void Draw(Picture picture, const Affine& toWorld, Color color) override;
    void Expect(Picture picture, const Affine& toWorld) override;
    void DrawStretched(Picture picture, const Rect& rect, const Affine& toWorld, Color color,
                       std::span<const Vec2> clip) override;
    void DrawTiled(Picture picture, const Rect& rect, Vec2 offset, const Affine& toWorld, Color color) override;
    void DrawStrip(Picture picture, std::span<const StripPoint> points, const Affine& toWorld) override;
    void DrawText(const std::string& text, const TextStyle& style, const Rect& box, const Affine& toWorld,
                  Color color) override;
    void SetAdditive(bool value) override { additive = value; }
    void PushClip(std::span<const Vec2> outline, const Affine& toWorld, bool keepInside) override;
    void PopClip() override { clips.pop_back(); }

private:
    Shade ShadeOf(Color color) const;
    /// The raster to draw `area` with; null when it is out of sight or not there yet.
    const Raster* RasterFor(const PictureSource& picture, const Rect& area, const Affine& toScreen, float density);
    float DensityOf(const Affine& toScreen) const;
    bool IsNearScreen(const Rect& area, const Affine& toScreen, float screens) const;
    /// Too faint to be seen: a picture drawn that way is not painted, but for one painted ahead, which may be shown
    /// brighter by then.
    bool IsFaint(Color color) const;
    void Ahead(const PictureSource& picture, float density);

    void DrawWhole(const PictureSource& picture, const Affine& toScreen, Color color);
    void DrawSlices(const PictureSource& picture, const Rect& rect, const Affine& toScreen, Color color);
    void DrawRegion(const Raster& raster, const Rect& region, const Affine& toScreen, Shade shade);
    void Fill(const Rect& area, const Affine& toScreen, Shade shade);
    void Emit(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended, bool sharp = false);
    /// A fan of triangles around its first corner, which the others go round and close.
    void EmitFan(std::span<const Vertex> fan, SDL_Texture* texture, bool blended);

    RasterCache& rasters;
    DrawList& list;
    Vec2 screenSize;
    /// From the world to pixels from the top left.
    Affine view;
    std::vector<ConvexClip> clips;
    /// Scratch room for a turned piece's outline.
    std::vector<Vertex> outline;
    bool additive = false;
    /// While painting ahead, the largest density that each picture was asked for at.
    long aheadFrames = 0;
    std::unordered_map<const PictureSource*, float> ahead;
};

} // namespace hk
