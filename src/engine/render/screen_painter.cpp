#include "engine/render/screen_painter.h"

#include "engine/render/camera.h"
#include "engine/render/raster_cache.h"
#include "engine/text/text_layout.h"

#include <SDL.h>

#include <cmath>

namespace hk {
namespace {

constexpr std::uint8_t kFull = 255;
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr float kFaintest = 0.5F / kFull;
/// How many screens away a picture may be and still be rasterised ahead.
constexpr float kLookAhead = 2;
/// Opaque pictures overlap their neighbours by this many pixels, so that no seam opens between them.
constexpr float kSeamCover = 0.25F;
/// How far a texel's corner may lie off a pixel's corner for the nearest texel to look the same as a blend of four.
constexpr float kOnThePixel = 1.0F / 64;
/// A strip's picture is kept this small, in pixels, so that it stays in one tile.
constexpr float kStripPictureSide = 64;

bool IsEmpty(const Rect& rect)
{
    return !(rect.max.x > rect.min.x && rect.max.y > rect.min.y);
}

Rect Intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The transform that lays one rectangle on another.
Affine Mapping(const Rect& from, const Rect& to)
{
    const Vec2 scale = to.Size() / from.Size();
    return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
}

/// A shade times the colour of a wash, `height` of the way up.
Shade Washed(Shade shade, const Wash& wash, float height)
{
    for (std::size_t i = 0; i < shade.size(); ++i) {
        const auto channel = [i](std::uint32_t color) {
            return static_cast<float>(color >> Bitmap::kChannelShifts[i] & kFull);
        };
        shade[i] = static_cast<std::uint8_t>(
            std::lround(static_cast<float>(shade[i]) * Lerp(channel(wash.bottom), channel(wash.top), height) / kFull));
    }
    return shade;
}

/// Whether each pixel's centre falls on a texel's centre: the piece is at its texture's own size, with its corners on
/// the pixels' corners. Moved or scaled by a fraction of a pixel, the nearest texel would jump.
bool TexelsOnPixels(const Raster::Piece& piece, const Affine& toScreen)
{
    const auto onThePixels = [](Vec2 point) {
        return glm::all(glm::lessThan(glm::abs(point - glm::round(point)), Vec2(kOnThePixel)));
    };
    const Vec2 low = toScreen.Apply(piece.area.min);
    const Vec2 high = toScreen.Apply(piece.area.max);
    int width = 0;
    int height = 0;
    if (!piece.texture || !onThePixels(low) || !onThePixels(high) ||
        SDL_QueryTexture(piece.texture, nullptr, nullptr, &width, &height) != 0) {
        return false;
    }
    const Vec2 texels = glm::abs(piece.uv.Size()) * Vec2(width, height);
    return glm::all(glm::lessThan(glm::abs(glm::abs(high - low) - texels), Vec2(kOnThePixel)));
}

} // namespace

ScreenPainter::ScreenPainter(RasterCache& rasters, DrawList& list, Vec2 screenSize)
    : rasters(rasters), list(list), screenSize(screenSize)
{
}

void ScreenPainter::SetView(const CameraView& camera)
{
    const float scale = screenSize.y / (2 * camera.size);
    view = {{scale, 0}, {0, -scale}, screenSize / 2.0F + Vec2(-camera.position.x, camera.position.y) * scale};
}

void ScreenPainter::PaintAheadFor(long frames)
{
    if (aheadFrames > 0) {
        for (const auto& [picture, density] : ahead) {
            rasters.PaintAhead(*picture, density / rasters.UnitDensity(), aheadFrames, RasterCache::Pace::Soon);
        }
    }
    ahead.clear();
    aheadFrames = frames;
}

void ScreenPainter::Ahead(const PictureSource& picture, float density)
{
    float& most = ahead[&picture];
    most = std::max(most, density);
}

bool ScreenPainter::IsFaint(Color color) const
{
    return color.a < kFaintest && aheadFrames == 0;
}

void ScreenPainter::Draw(Picture picture, const Affine& toWorld, Color color)
{
    if (picture) {
        DrawWhole(*picture.Source(), view * toWorld, color);
    }
}

void ScreenPainter::Expect(Picture picture, const Affine& toWorld)
{
    const Affine toScreen = view * toWorld;
    if (picture && std::isnormal(toScreen.Determinant()) &&
        IsNearScreen(picture.Source()->Reach(), toScreen, kLookAhead)) {
        if (aheadFrames > 0) {
            Ahead(*picture.Source(), DensityOf(toScreen));
        } else {
            rasters.Prepare(*picture.Source(), DensityOf(toScreen));
        }
    }
}

void ScreenPainter::DrawStretched(Picture picture, const Rect& rect, const Affine& toWorld, Color color,
                                  std::span<const Vec2> clip)
{
    if (IsEmpty(rect) || IsFaint(color)) {
        return;
    }
    if (!clip.empty()) {
        PushClip(clip, toWorld, true);
    }
    if (picture) {
        DrawSlices(*picture.Source(), rect, view * toWorld, color);
    } else {
        Fill(rect, view * toWorld, ShadeOf(color));
    }
    if (!clip.empty()) {
        PopClip();
    }
}

void ScreenPainter::DrawTiled(Picture picture, const Rect& rect, Vec2 offset, const Affine& toWorld, Color color)
{
    const Affine toScreen = view * toWorld;
    const Raster* raster =
        picture && !IsFaint(color) ? RasterFor(*picture.Source(), rect, toScreen, DensityOf(toScreen)) : nullptr;
    if (!raster) {
        return;
    }
    const Vec2 size = raster->bounds.Size();
    const Vec2 first = rect.min - glm::fract(offset) * size;
    const Vec2 count = glm::ceil((rect.max - first) / size);
    for (int row = 0; row < ToInt(count.y); ++row) {
        for (int column = 0; column < ToInt(count.x); ++column) {
            const Vec2 shift = first + Vec2(column, row) * size - raster->bounds.min;
            DrawRegion(*raster, {rect.min - shift, rect.max - shift}, toScreen * Affine{.origin = shift},
                       ShadeOf(color));
        }
    }
}

void ScreenPainter::DrawStrip(Picture picture, std::span<const StripPoint> points, const Affine& toWorld)
{
    const Raster::Piece* piece = nullptr;
    if (picture) {
        const Vec2 size = picture.Box().Size();
        const float density = kStripPictureSide / std::max(size.x, size.y);
        if (aheadFrames > 0) {
            Ahead(*picture.Source(), density);
            return;
        }
        const Raster* raster = rasters.Find(*picture.Source(), density);
        if (!raster || raster->pieces.empty() || !raster->pieces.front().texture) {
            return;
        }
        piece = &raster->pieces.front();
    }

    // Each point gives a row of corners across the strip. A plain strip fades out over a pixel on either side.
    const Affine toScreen = view * toWorld;
    const float scale = std::sqrt(std::abs(toScreen.Determinant()));
    std::array<Vertex, 4> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec2 direction = Normalized(Vec3(toScreen.ApplyToVector(along), 0));
        const Vec2 across(-direction.y, direction.x);
        const Vec2 centre = toScreen.Apply(points[i].position);
        const Vec2 half = across * points[i].width * scale / 2.0F;
        const Shade shade = ShadeOf(points[i].color);
        std::array<Vertex, 4> row{
            {{centre - half - across}, {centre - half, shade}, {centre + half, shade}, {centre + half + across}}};
        if (piece) {
            row[1].uv = piece->uv.At({0.5F, 0});
            row[2].uv = piece->uv.At({0.5F, 1});
        }
        for (std::size_t band = 0; i > 0 && band + 1 < row.size(); ++band) {
            if (!piece || band == 1) {
                Emit(std::array{previous[band], row[band], row[band + 1], previous[band + 1]},
                     piece ? piece->texture : nullptr, true);
            }
        }
        previous = row;
    }
}

void ScreenPainter::DrawText(const std::string& text, const TextStyle& style, const Rect& box, const Affine& toWorld,
                             Color color)
{
    if (text.empty() || IsFaint(color) || toWorld.Determinant() == 0) {
        return;
    }
    const std::shared_ptr<const TextLayout> layout = TextLayout::Of(text, style, box.Size());
    const Affine toScreen = view * toWorld * Affine{.origin = box.Center()};
    const auto place = [&](const TextLayout::Glyph& glyph) {
        return toScreen * Affine{.origin = glyph.position}.Scaled(glyph.scale);
    };

    // The outlines overlap each other and lie under the faces, so they must fade faster to seem to fade alike.
    const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
    for (const TextLayout::Glyph& glyph : layout->Glyphs()) {
        if (glyph.outline) {
            DrawWhole(*glyph.outline, place(glyph), outlineColor);
        }
    }
    for (const TextLayout::Glyph& glyph : layout->Glyphs()) {
        DrawWhole(*glyph.face, place(glyph), glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
    }
}

void ScreenPainter::PushClip(std::span<const Vec2> outline, const Affine& toWorld, bool keepInside)
{
    const Affine toScreen = view * toWorld;
    std::vector<Vec2> corners;
    for (const Vec2 corner : outline) {
        corners.push_back(toScreen.Apply(corner));
    }
    clips.emplace_back(std::move(corners), keepInside);
}

Shade ScreenPainter::ShadeOf(Color color) const
{
    const float alpha = Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha * kFull));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

const Raster* ScreenPainter::RasterFor(const PictureSource& picture, const Rect& area, const Affine& toScreen,
                                       float density)
{
    if (!std::isnormal(toScreen.Determinant())) {
        return nullptr;
    }
    if (aheadFrames > 0) {
        if (IsNearScreen(area, toScreen, kLookAhead)) {
            Ahead(picture, density);
        }
        return nullptr;
    }
    if (IsNearScreen(area, toScreen, 0)) {
        return rasters.Find(picture, density);
    }
    if (IsNearScreen(area, toScreen, kLookAhead)) {
        rasters.Prepare(picture, density);
    }
    return nullptr;
}

/// A picture that is pulled far along one axis, such as a gradient, needs no more pixels for that.
float ScreenPainter::DensityOf(const Affine& toScreen) const
{
    const float x = glm::length(toScreen.x);
    const float y = glm::length(toScreen.y);
    return std::max(std::min(x, y), std::min(std::max(x, y), rasters.UnitDensity()));
}

bool ScreenPainter::IsNearScreen(const Rect& area, const Affine& toScreen, float screens) const
{
    return !IsEmpty(Intersection(toScreen.Enclose(area), {-screenSize * screens, screenSize * (1 + screens)}));
}

void ScreenPainter::DrawWhole(const PictureSource& picture, const Affine& toScreen, Color color)
{
    if (IsFaint(color)) {
        return;
    }
    if (const Raster* raster = RasterFor(picture, picture.Reach(), toScreen, DensityOf(toScreen))) {
        DrawRegion(*raster, raster->bounds, toScreen, ShadeOf(color));
    }
}

void ScreenPainter::DrawSlices(const PictureSource& picture, const Rect& rect, const Affine& toScreen, Color color)
{
    const Rect box = picture.Bounds();
    const Slice slice = picture.Borders();
    const Vec2 low(slice.left, slice.bottom);
    const Vec2 high(slice.right, slice.top);
    if (low + high == Vec2(0)) {
        DrawWhole(picture, toScreen * Mapping(box, rect), color);
        return;
    }
    const Raster* raster = RasterFor(picture, rect, toScreen, DensityOf(toScreen));
    if (!raster) {
        return;
    }
    // Borders that do not fit are squeezed.
    const Vec2 fit = glm::min(rect.Size() / glm::max(low + high, 1.0F), 1.0F);
    const std::array from{box.min, box.min + low, box.max - high, box.max};
    const std::array to{rect.min, rect.min + low * fit, rect.max - high * fit, rect.max};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!IsEmpty(cell(from)) && !IsEmpty(cell(to))) {
                DrawRegion(*raster, cell(from), toScreen * Mapping(cell(from), cell(to)), ShadeOf(color));
            }
        }
    }
}

void ScreenPainter::DrawRegion(const Raster& raster, const Rect& region, const Affine& toScreen, Shade shade)
{
    const bool unturned = toScreen.x.y == 0 && toScreen.y.x == 0;
    const float seam = kSeamCover / glm::length(toScreen.x);
    // A picture that is one opaque whole is widened as one, whatever its pieces, so that nothing in it moves against
    // the rest; a large one, at each of its opaque pieces on its right edge.
    const Rect drawn = Intersection(region, raster.bounds);
    const bool widenedWhole =
        raster.seam == Raster::Seam::Whole && shade[3] == kFull && drawn.max.x == raster.bounds.max.x;
    const float stretch = seam / (drawn.max.x - drawn.min.x);
    for (const Raster::Piece& piece : raster.pieces) {
        const Rect area = Intersection(piece.area, region);
        if (IsEmpty(area) || (raster.pieces.size() > 1 && !IsNearScreen(area, toScreen, 0))) {
            continue;
        }
        const bool opaque = piece.opaque && shade[3] == kFull;
        const bool widened = opaque && piece.widens && raster.seam == Raster::Seam::Pieces;
        const auto corner = [&](Vec2 point) {
            const Vec2 fraction = (point - piece.area.min) / piece.area.Size();
            if (widenedWhole) {
                point.x += (point.x - drawn.min.x) * stretch;
            } else if (widened && point.x == raster.bounds.max.x) {
                point.x += seam;
            }
            return Vertex{toScreen.Apply(point), piece.texture ? shade : Washed(shade, piece.wash, fraction.y),
                          piece.uv.At(fraction)};
        };
        if (unturned || piece.joints.empty()) {
            std::array<Vertex, 4> quad;
            std::ranges::transform(kCorners, quad.begin(), [&](Vec2 at) { return corner(area.At(at)); });
            Emit(quad, piece.texture, !opaque, unturned && TexelsOnPixels(piece, toScreen));
            continue;
        }
        // Turned, the piece passes through every corner of its neighbours on its sides, so that each side it shares
        // is cut into the same edges on both, and is drawn as a fan around its centre, so that every one of those
        // edges is the edge of a triangle.
        outline.clear();
        outline.push_back(corner(area.At(Vec2(0.5F))));
        for (std::size_t side = 0; side < kCorners.size(); ++side) {
            outline.push_back(corner(area.At(kCorners[side])));
            const bool across = side % 2 == 0;
            const float line =
                side == 0 || side == 3 ? (across ? area.min.y : area.min.x) : (across ? area.max.y : area.max.x);
            for (const Vec2 joint : piece.joints) {
                const bool onLine = across ? joint.y == line : joint.x == line;
                const bool inside = across ? joint.x > area.min.x && joint.x < area.max.x
                                           : joint.y > area.min.y && joint.y < area.max.y;
                if (onLine && inside) {
                    outline.push_back(corner(joint));
                }
            }
        }
        outline.push_back(outline[1]);
        EmitFan(outline, piece.texture, !opaque);
    }
}

void ScreenPainter::Fill(const Rect& area, const Affine& toScreen, Shade shade)
{
    std::array<Vertex, 4> quad;
    std::ranges::transform(kCorners, quad.begin(), [&](Vec2 corner) {
        return Vertex{toScreen.Apply(area.At(corner)), shade};
    });
    Emit(quad, nullptr, shade[3] != kFull);
}

void ScreenPainter::EmitFan(std::span<const Vertex> fan, SDL_Texture* texture, bool blended)
{
    // The list draws a polygon as a fan from its first corner; a clip cuts convex polygons only.
    if (clips.empty() || aheadFrames > 0) {
        Emit(fan, texture, blended);
        return;
    }
    for (std::size_t i = 2; i < fan.size(); ++i) {
        Emit(std::array{fan[0], fan[i - 1], fan[i]}, texture, blended);
    }
}

void ScreenPainter::Emit(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended, bool sharp)
{
    if (aheadFrames > 0) {
        return;
    }
    if (clips.empty()) {
        list.Add(polygon, texture, blended, sharp);
        return;
    }
    std::vector<Polygon> parts{{polygon.begin(), polygon.end()}};
    for (const ConvexClip& clip : clips) {
        for (Polygon& part : std::exchange(parts, {})) {
            clip.Cut(std::move(part), parts);
        }
    }
    for (const Polygon& part : parts) {
        list.Add(part, texture, blended, sharp);
    }
}

} // namespace hk
