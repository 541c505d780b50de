#include "engine/render/draw_list.h"

#include "engine/render/texture_store.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace hk {
namespace {

/// How many calls back a polygon may be moved. Each step back is one more overlap to rule out.
constexpr std::size_t kMostGroupsPassed = 64;
/// How many polygons' boxes a polygon is tested against, at most, on its way back; past them it stays where it is.
constexpr std::size_t kMostBoxesTested = 256;
/// Rectangles this large are cut to what shows, in bands of this many rows; smaller ones are kept or dropped whole.
constexpr float kLeastPixelsCut = 128 * 128;
constexpr int kBandRows = 16;
/// The renderer's tiles, in pixels a side, from the top left of what it draws on.
constexpr int kTile = 64;
/// A new part of the frame starts only where it keeps at least this many pixels of rectangles off the renderer's slow
/// path, which turned triangles on the same tiles would take them down: each part wakes the rasteriser's threads once
/// more, and it keeps room for each part in flight.
constexpr float kLeastPixelsSpared = 8 * kTile * kTile;
/// Parts of a frame, at most: the renderer holds a scene for each part in flight. A third part, where it spares the
/// most, mostly keeps the interface drawn over turned pictures off the slow path.
constexpr int kMostParts = 3;
/// A texture that is drawn both blended and not in a frame needs two draw calls for it, each a change of the
/// renderer's state that costs it some 20 us of the frame's thread. Drawing its opaque part blended too looks the
/// same, since its texels hide what lies beneath, and joins the two; it costs the rasteriser a little more for each
/// pixel, about what a call costs at this many pixels.
constexpr float kMostOpaquePixelsBlended = 128 * 128;
/// From a pixel's edge to its centre.
constexpr float kHalf = 0.5F;
/// How far the renderer may move a corner, to its grid of fractions of a pixel. A pixel whose centre is nearer than
/// this to a rectangle's edge may fall on either side of it.
constexpr float kSnap = 1.0F / 16;
/// The sides of the textures that `PrepareRenderer` draws with, one and three pixels: a power of two or not, across
/// and down. Each is drawn sharp and smooth, blended and not; then plain colours, unblended and blended.
constexpr std::array<std::pair<int, int>, 4> kSampleSides{{{1, 1}, {3, 3}, {1, 3}, {3, 1}}};
constexpr std::size_t kTexturedStates = kSampleSides.size() * 4;
constexpr std::size_t kPreparedStates = kTexturedStates + 2;

Rect BoundsOf(std::span<const Vertex> polygon)
{
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const Vertex& vertex : polygon) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

/// A polygon whose four corners are those of its bounds, with its colours and texture corners spread evenly.
struct Rectangle {
    /// Top left, top right, bottom right and bottom left.
    std::array<Vertex, 4> corners;

    static std::optional<Rectangle> Of(std::span<const Vertex> polygon, const Rect& box)
    {
        if (polygon.size() != 4) {
            return std::nullopt;
        }
        Rectangle rectangle;
        std::array<bool, 4> found{};
        for (const Vertex& vertex : polygon) {
            const bool left = vertex.position.x == box.min.x;
            const bool top = vertex.position.y == box.min.y;
            if ((!left && vertex.position.x != box.max.x) || (!top && vertex.position.y != box.max.y)) {
                return std::nullopt;
            }
            const std::size_t corner = top ? (left ? 0 : 1) : (left ? 3 : 2);
            if (std::exchange(found[corner], true)) {
                return std::nullopt;
            }
            rectangle.corners[corner] = vertex;
        }
        return rectangle;
    }

    /// The part of it inside `area`.
    std::array<Vertex, 4> Part(const Rect& area) const
    {
        const Rect whole{corners[0].position, corners[2].position};
        const auto at = [&](Vec2 point) {
            const Vec2 fraction = (point - whole.min) / whole.Size();
            // Taken so, what is the same at two corners stays so exactly along the side between them: the renderer
            // takes two triangles for a rectangle only if their texture and colours match to the last bit.
            const auto along = [](auto from, auto to, float t) { return from + (to - from) * t; };
            const auto mix = [&](const auto& get) {
                return along(along(get(corners[0]), get(corners[1]), fraction.x),
                             along(get(corners[3]), get(corners[2]), fraction.x), fraction.y);
            };
            const glm::vec4 color = mix([](const Vertex& vertex) {
                return glm::vec4(glm::u8vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]));
            });
            Vertex vertex{point, {}, mix([](const Vertex& vertex) { return vertex.uv; })};
            for (std::size_t i = 0; i < vertex.color.size(); ++i) {
                vertex.color[i] = static_cast<std::uint8_t>(std::lround(color[static_cast<int>(i)]));
            }
            return vertex;
        };
        return {at(area.min), at({area.max.x, area.min.y}), at(area.max), at({area.min.x, area.max.y})};
    }
};

/// Where the edge from `a` to `b` crosses `limit` along `axis`. The lower end along the axis is taken first, so that
/// both sides of a rectangle that cross at the same place are given the same texture and colour there, to the last
/// bit: the renderer takes a rectangle as one only when its corners match exactly.
Vertex Crossing(const Vertex& a, const Vertex& b, int axis, float limit)
{
    const Vertex& low = a.position[axis] < b.position[axis] ? a : b;
    const Vertex& high = &low == &a ? b : a;
    const float t = (limit - low.position[axis]) / (high.position[axis] - low.position[axis]);
    // Taken so, what is the same at both ends stays so exactly.
    const auto along = [t](auto from, auto to) { return from + (to - from) * t; };
    Vertex vertex{along(low.position, high.position), {}, along(low.uv, high.uv)};
    vertex.position[axis] = limit;
    for (std::size_t i = 0; i < vertex.color.size(); ++i) {
        vertex.color[i] = static_cast<std::uint8_t>(
            std::lround(along(static_cast<float>(low.color[i]), static_cast<float>(high.color[i]))));
    }
    return vertex;
}

/// The part of a convex polygon inside `area`, in `part`; `step` is scratch room.
void CutTo(const Rect& area, std::span<const Vertex> polygon, std::vector<Vertex>& part, std::vector<Vertex>& step)
{
    part.assign(polygon.begin(), polygon.end());
    for (int side = 0; side < 4 && !part.empty(); ++side) {
        const int axis = side / 2;
        const bool fromBelow = side % 2 == 0;
        const float limit = fromBelow ? area.min[axis] : area.max[axis];
        const auto inside = [&](const Vertex& vertex) {
            return fromBelow ? vertex.position[axis] >= limit : vertex.position[axis] <= limit;
        };
        step.clear();
        for (std::size_t i = 0; i < part.size(); ++i) {
            const Vertex& from = part[i];
            const Vertex& to = part[(i + 1) % part.size()];
            if (inside(from)) {
                step.push_back(from);
            }
            if (inside(from) != inside(to)) {
                step.push_back(Crossing(from, to, axis, limit));
            }
        }
        part.swap(step);
    }
}

/// Whether a pair of triangles is an unturned rectangle, given as the list gives one: (a, b, c) and (a, c, d).
bool IsRectangle(std::span<const Vertex> pair)
{
    const Vec2 a = pair[0].position;
    const Vec2 b = pair[1].position;
    const Vec2 c = pair[2].position;
    const Vec2 d = pair[5].position;
    if (pair[3].position != a || pair[4].position != c || a.x == c.x || a.y == c.y) {
        return false;
    }
    return (b == Vec2(a.x, c.y) && d == Vec2(c.x, a.y)) || (b == Vec2(c.x, a.y) && d == Vec2(a.x, c.y));
}

SDL_BlendMode PremultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

void DrawList::Clear(Vec2 screenSize, Vec2 screenCorner)
{
    screen = screenSize;
    tileShift = glm::mod(screenCorner, Vec2(kTile));
    corners.clear();
    shapes.clear();
    hasBatches = false;
}

void DrawList::Add(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended, bool sharp)
{
    if (polygon.size() < 3) {
        return;
    }
    shapes.push_back({texture, blended, sharp, corners.size(), polygon.size()});
    corners.insert(corners.end(), polygon.begin(), polygon.end());
    hasBatches = false;
}

void DrawList::Cover::Reset(int rowCount, int columnCount)
{
    columns = columnCount;
    rows.resize(static_cast<std::size_t>(rowCount));
    for (std::vector<std::pair<int, int>>& row : rows) {
        row.clear();
    }
}

std::vector<Rect> DrawList::Cover::Open() const
{
    std::vector<Rect> open;
    // The pieces of the row above, which a piece of the same columns continues.
    std::vector<std::size_t> above;
    std::vector<std::size_t> here;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        here.clear();
        const auto y = static_cast<float>(row);
        const auto leave = [&](int from, int to) {
            if (from >= to) {
                return;
            }
            const Rect piece{{static_cast<float>(from), y}, {static_cast<float>(to), y + 1}};
            const auto same = std::ranges::find_if(above, [&](std::size_t index) {
                return open[index].min.x == piece.min.x && open[index].max.x == piece.max.x;
            });
            if (same != above.end()) {
                open[*same].max.y = piece.max.y;
                here.push_back(*same);
            } else {
                here.push_back(open.size());
                open.push_back(piece);
            }
        };
        int from = 0;
        for (const auto& [start, end] : rows[row]) {
            leave(from, std::min(start, columns));
            from = std::max(from, end);
        }
        leave(from, columns);
        above.swap(here);
    }
    return open;
}

std::pair<int, int> DrawList::Cover::RowsOf(const Rect& box) const
{
    return {std::max(0, static_cast<int>(std::ceil(box.min.y - kHalf))),
            std::min(static_cast<int>(rows.size()) - 1, static_cast<int>(std::floor(box.max.y - kHalf)))};
}

void DrawList::Cover::Add(const Rect& box)
{
    // Only the pixels whose centres lie inside, off the edges, are surely drawn.
    const int left = static_cast<int>(std::floor(box.min.x - kHalf)) + 1;
    const int right = static_cast<int>(std::ceil(box.max.x - kHalf));
    const int top = std::max(0, static_cast<int>(std::floor(box.min.y - kHalf)) + 1);
    const int bottom = std::min(static_cast<int>(rows.size()), static_cast<int>(std::ceil(box.max.y - kHalf)));
    if (left >= right) {
        return;
    }
    for (int y = top; y < bottom; ++y) {
        std::vector<std::pair<int, int>>& row = rows[static_cast<std::size_t>(y)];
        // Runs that touch or overlap the new one merge with it, into the first of them. Most rows are covered there
        // already, or by one run that only grows.
        const auto first = std::ranges::lower_bound(row, left, {}, &std::pair<int, int>::second);
        if (first == row.end() || first->first > right) {
            row.insert(first, {left, right});
            continue;
        }
        auto last = std::next(first);
        int end = std::max(first->second, right);
        for (; last != row.end() && last->first <= right; ++last) {
            end = std::max(end, last->second);
        }
        *first = {std::min(first->first, left), end};
        row.erase(std::next(first), last);
    }
}

bool DrawList::Cover::Hides(int row, const Rect& box) const
{
    const int left = std::max(0, static_cast<int>(std::ceil(box.min.x - kHalf)));
    const int right = std::min(columns, static_cast<int>(std::floor(box.max.x - kHalf)) + 1);
    if (left >= right) {
        return true;
    }
    const std::vector<std::pair<int, int>>& runs = rows[static_cast<std::size_t>(row)];
    const auto run = std::ranges::upper_bound(runs, left, {}, &std::pair<int, int>::first);
    return run != runs.begin() && std::prev(run)->second >= right;
}

void DrawList::Cover::Uncovered(const Rect& box, std::vector<Rect>& pieces) const
{
    pieces.clear();
    const auto [top, bottom] = RowsOf(box);
    const int left = std::max(0, static_cast<int>(std::ceil(box.min.x - kHalf)));
    const int right = std::min(columns, static_cast<int>(std::floor(box.max.x - kHalf)) + 1);
    std::vector<std::pair<int, int>> hidden;
    std::vector<std::pair<int, int>> both;
    // In each band, what is covered in every one of its rows.
    for (int first = top; first <= bottom; first += kBandRows) {
        const int last = std::min(bottom, first + kBandRows - 1);
        hidden.assign({{left, right}});
        for (int row = first; row <= last && !hidden.empty(); ++row) {
            both.clear();
            const std::vector<std::pair<int, int>>& runs = rows[static_cast<std::size_t>(row)];
            auto run = runs.begin();
            for (const auto& [from, to] : hidden) {
                for (; run != runs.end() && run->second <= from; ++run) {
                }
                for (auto other = run; other != runs.end() && other->first < to; ++other) {
                    both.emplace_back(std::max(from, other->first), std::min(to, other->second));
                }
            }
            hidden.swap(both);
        }
        const float y0 = first == top ? box.min.y : static_cast<float>(first);
        const float y1 = last == bottom ? box.max.y : static_cast<float>(last + 1);
        int from = left;
        const auto add = [&](int to) {
            if (to > from) {
                const float x0 = from == left ? box.min.x : static_cast<float>(from);
                const float x1 = to == right ? box.max.x : static_cast<float>(to);
                // A piece that continues the one above it, at the same width, joins it.
                Rect* above = nullptr;
                for (Rect& piece : pieces) {
                    if (piece.max.y == y0 && piece.min.x == x0 && piece.max.x == x1) {
                        above = &piece;
                    }
                }
                if (above) {
                    above->max.y = y1;
                } else {
                    pieces.push_back({{x0, y0}, {x1, y1}});
                }
            }
        };
        for (const auto& [start, end] : hidden) {
            add(start);
            from = end;
        }
        add(right);
    }
}

/// Walks the polygons from the last drawn to the first, and keeps what the later ones do not cover.
void DrawList::Cull()
{
    keptCorners.clear();
    kept.clear();
    const bool bounded = screen.x > 0 && screen.y > 0;
    if (bounded) {
        cover.Reset(static_cast<int>(std::ceil(screen.y)), static_cast<int>(std::ceil(screen.x)));
    }
    const auto keep = [this](const Shape& shape, std::span<const Vertex> polygon) {
        kept.push_back({shape.texture, shape.blended, shape.sharp, keptCorners.size(), polygon.size()});
        keptCorners.insert(keptCorners.end(), polygon.begin(), polygon.end());
    };
    std::vector<Rect> pieces;
    for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
        const std::span<const Vertex> polygon(corners.data() + shape->first, shape->count);
        if (!bounded) {
            keep(*shape, polygon);
            continue;
        }
        const Rect box = BoundsOf(polygon);
        const std::optional<Rectangle> rectangle = Rectangle::Of(polygon, box);
        const Vec2 size = box.Size();
        if (rectangle && size.x * size.y >= kLeastPixelsCut && size.y >= kBandRows) {
            cover.Uncovered(box, pieces);
            if (pieces.size() == 1 && pieces.front().min == box.min && pieces.front().max == box.max) {
                keep(*shape, polygon);
            } else {
                for (const Rect& piece : pieces) {
                    keep(*shape, rectangle->Part(piece));
                }
            }
        } else {
            const Rect reach{box.min - kSnap, box.max + kSnap};
            const auto [top, bottom] = cover.RowsOf(reach);
            int row = top;
            while (row <= bottom && cover.Hides(row, reach)) {
                ++row;
            }
            if (row > bottom) {
                continue;
            }
            keep(*shape, polygon);
        }
        if (!shape->blended && rectangle) {
            cover.Add({box.min + kSnap, box.max - kSnap});
        }
    }
}

bool DrawList::Reaches(const Group& group, const Rect& bounds, std::size_t& budget) const
{
    if (!group.bounds.Overlaps(bounds)) {
        return false;
    }
    for (std::size_t box = group.lastBox; box != kNoBox; box = boxes[box].previous) {
        if (budget == 0 || boxes[box].bounds.Overlaps(bounds)) {
            return true;
        }
        --budget;
    }
    return false;
}

void DrawList::Place(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended)
{
    // A polygon is tested against the box of each polygon that it passes, not against their groups' bounds: a group
    // that has gathered pictures from all over the screen would otherwise stop everything that comes after it.
    const Rect bounds = BoundsOf(polygon);
    std::size_t target = groups.size();
    std::size_t budget = kMostBoxesTested;
    const std::size_t oldest = groups.size() - std::min(groups.size(), kMostGroupsPassed);
    for (std::size_t i = groups.size(); i-- > oldest;) {
        if (groups[i].texture == texture && groups[i].blended == blended) {
            target = i;
            break;
        }
        if (Reaches(groups[i], bounds, budget)) {
            break;
        }
    }
    if (target == groups.size()) {
        groups.push_back({texture, blended, bounds, 0, kNoBox});
    } else {
        groups[target].bounds = {glm::min(groups[target].bounds.min, bounds.min),
                                 glm::max(groups[target].bounds.max, bounds.max)};
    }
    boxes.push_back({bounds, groups[target].lastBox});
    groups[target].lastBox = boxes.size() - 1;

    const std::size_t first = vertices.size();
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    // A triangle with no area keeps the count even, and covers no pixel.
    if (polygon.size() % 2 == 1) {
        vertices.insert(vertices.end(), 3, polygon[0]);
    }
    const std::size_t count = vertices.size() - first;
    groups[target].count += count;
    if (!runs.empty() && runs.back().group == target) {
        runs.back().count += count;
    } else {
        runs.push_back({target, first, count});
    }
}

const std::vector<DrawList::Batch>& DrawList::Batches()
{
    if (hasBatches) {
        return batches;
    }
    hasBatches = true;
    Cull();
    vertices.clear();
    groups.clear();
    boxes.clear();
    runs.clear();
    textures.clear();
    const Rect whole{Vec2(0), screen};
    const bool bounded = screen.x > 0 && screen.y > 0;
    // For each texture, whether the frame draws any of it blended, and how many of its pixels it draws opaque.
    blending.clear();
    blendingOf.clear();
    for (const Shape& shape : kept) {
        // Pictures of one texture tend to come one after another.
        auto known = !blendingOf.empty() && blending[blendingOf.back()].texture == shape.texture
                         ? blending.begin() + blendingOf.back()
                         : std::ranges::find(blending, shape.texture, &Blending::texture);
        if (known == blending.end()) {
            known = blending.insert(known, {shape.texture, false, 0});
        }
        blendingOf.push_back(static_cast<std::uint32_t>(known - blending.begin()));
        if (shape.blended) {
            known->anyBlended = true;
        } else {
            Rect box = BoundsOf(std::span<const Vertex>(keptCorners.data() + shape.first, shape.count));
            if (bounded) {
                box = {glm::clamp(box.min, whole.min, whole.max), glm::clamp(box.max, whole.min, whole.max)};
            }
            known->opaquePixels += box.Size().x * box.Size().y;
        }
    }
    for (auto shape = kept.rbegin(); shape != kept.rend(); ++shape) {
        const std::span<const Vertex> polygon(keptCorners.data() + shape->first, shape->count);
        const Rect box = BoundsOf(polygon);
        const Blending& drawn = blending[blendingOf[static_cast<std::size_t>(std::prev(shape.base()) - kept.begin())]];
        const bool blended = shape->blended || (drawn.anyBlended && drawn.opaquePixels <= kMostOpaquePixelsBlended);
        if (bounded && !(glm::all(glm::greaterThanEqual(box.min, whole.min)) &&
                         glm::all(glm::lessThanEqual(box.max, whole.max)))) {
            // A rectangle's texture and colours lie on one plane, so that any part of it is drawn as before. Any
            // other polygon is cut triangle by triangle, each of which the renderer spreads on a plane of its own.
            if (Rectangle::Of(polygon, box)) {
                CutTo(whole, polygon, cut, cutStep);
                if (cut.size() >= 3) {
                    Place(cut, shape->texture, blended);
                }
            } else {
                for (std::size_t i = 2; i < polygon.size(); ++i) {
                    CutTo(whole, std::array{polygon[0], polygon[i - 1], polygon[i]}, cut, cutStep);
                    if (cut.size() >= 3) {
                        Place(cut, shape->texture, blended);
                    }
                }
            }
        } else {
            Place(polygon, shape->texture, blended);
        }
        if (shape->texture) {
            const auto known = std::ranges::find(textures, shape->texture, &std::pair<SDL_Texture*, bool>::first);
            if (known == textures.end()) {
                textures.emplace_back(shape->texture, shape->sharp);
            } else {
                known->second = known->second && shape->sharp;
            }
        }
    }
    batches.clear();
    // With every group made of one run, the vertices are in order already.
    const bool inOrder = runs.size() == groups.size();
    if (!inOrder) {
        ordered.resize(vertices.size());
    }
    const std::span<const Vertex> from = inOrder ? vertices : ordered;
    std::size_t start = 0;
    for (const Group& group : groups) {
        batches.push_back({group.texture, group.blended, from.subspan(start, group.count)});
        start += group.count;
    }
    if (!inOrder) {
        std::vector<std::size_t> next(groups.size());
        for (std::size_t i = 1; i < groups.size(); ++i) {
            next[i] = next[i - 1] + groups[i - 1].count;
        }
        for (const Run& run : runs) {
            std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(run.first), run.count,
                        ordered.begin() + static_cast<std::ptrdiff_t>(next[run.group]));
            next[run.group] += run.count;
        }
    }
    Split();
    return batches;
}

void DrawList::Split()
{
    if (!(screen.x > 0 && screen.y > 0)) {
        return;
    }
    pairs.clear();
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const std::span<const Vertex> triangles = batches[batch].triangles;
        for (std::size_t first = 0; first + 6 <= triangles.size(); first += 6) {
            const std::span<const Vertex> pair = triangles.subspan(first, 6);
            pairs.push_back({BoundsOf(pair), IsRectangle(pair), batch, first});
        }
    }
    const int columns = static_cast<int>(std::ceil((screen.x + tileShift.x) / kTile));
    const int rows = static_cast<int>(std::ceil((screen.y + tileShift.y) / kTile));
    const auto tiles = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    tilePixels.assign(tiles, 0);
    tileTurned.assign(tiles, 0);
    // Calls `visit(tile, pixels)` for each tile that a box reaches, with the pixels of it there.
    const auto eachTile = [&](const Rect& screenBox, const auto& visit) {
        const Rect box{screenBox.min + tileShift, screenBox.max + tileShift};
        const int left = std::max(0, static_cast<int>(std::floor(box.min.x / kTile)));
        const int right = std::min(columns, static_cast<int>(std::ceil(box.max.x / kTile)));
        const int top = std::max(0, static_cast<int>(std::floor(box.min.y / kTile)));
        const int bottom = std::min(rows, static_cast<int>(std::ceil(box.max.y / kTile)));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const Vec2 low = glm::max(box.min, Vec2(x, y) * static_cast<float>(kTile));
                const Vec2 high = glm::min(box.max, Vec2(x + 1, y + 1) * static_cast<float>(kTile));
                const Vec2 size = glm::max(high - low, Vec2(0));
                visit((static_cast<std::size_t>(y) * static_cast<std::size_t>(columns)) + static_cast<std::size_t>(x),
                      size.x * size.y);
            }
        }
    };
    // What a part costs: the pixels of its rectangles on the tiles that its other triangles reach, which take them
    // down the slow path. Where in the part each is drawn does not matter. `spoiled[k]` is the cost of the pairs from
    // `from` up to `k` when walking on, or from `k` up to `to` when walking back.
    const auto walk = [&](std::size_t from, std::size_t to, bool back, std::vector<double>& spoiled) {
        std::ranges::fill(tilePixels, 0);
        std::ranges::fill(tileTurned, 0);
        double cost = 0;
        spoiled[back ? to : from] = 0;
        for (std::size_t step = from; step < to; ++step) {
            const Pair& pair = pairs[back ? to - 1 - (step - from) : step];
            eachTile(pair.bounds, [&](std::size_t tile, float pixels) {
                if (pair.rectangle) {
                    tilePixels[tile] += pixels;
                    cost += tileTurned[tile] != 0 ? pixels : 0;
                } else if (std::exchange(tileTurned[tile], 1) == 0) {
                    cost += tilePixels[tile];
                }
            });
            spoiled[back ? to - 1 - (step - from) : step + 1] = cost;
        }
    };
    spoiledBefore.resize(pairs.size() + 1);
    spoiledAfter.resize(pairs.size() + 1);
    // Where cutting the pairs from `from` up to `to` in two spares the most, and how many pixels it spares there. Of
    // the places that spare as much, the first where a batch starts: a cut inside a batch draws it in two calls.
    const auto bestCut = [&](std::size_t from, std::size_t to) {
        walk(from, to, false, spoiledBefore);
        walk(from, to, true, spoiledAfter);
        std::pair<double, std::size_t> best{0, from};
        for (std::size_t cut = from + 1; cut < to; ++cut) {
            const double spared = spoiledBefore[to] - spoiledBefore[cut] - spoiledAfter[cut];
            if (spared > best.first ||
                (spared == best.first && pairs[cut].first == 0 && pairs[best.second].first != 0)) {
                best = {spared, cut};
            }
        }
        return best;
    };
    // Each new part goes where it spares the most, in whichever part it cuts.
    std::vector<std::size_t> starts;
    while (std::ssize(starts) + 1 < kMostParts) {
        std::pair<double, std::size_t> best{0, 0};
        std::size_t from = 0;
        for (std::size_t part = 0; part <= starts.size(); ++part) {
            const std::size_t to = part < starts.size() ? starts[part] : pairs.size();
            const std::pair<double, std::size_t> cut = bestCut(from, to);
            if (cut.first > best.first) {
                best = cut;
            }
            from = to;
        }
        if (best.first < kLeastPixelsSpared) {
            break;
        }
        starts.insert(std::ranges::upper_bound(starts, best.second), best.second);
    }
    if (starts.empty()) {
        return;
    }
    unsplit.swap(batches);
    batches.clear();
    auto start = starts.begin();
    for (std::size_t index = 0; index < unsplit.size(); ++index) {
        const Batch& batch = unsplit[index];
        std::size_t from = 0;
        bool startsAPart = false;
        for (; start != starts.end() && pairs[*start].batch == index; ++start) {
            const std::size_t at = pairs[*start].first;
            if (at > from) {
                batches.push_back(
                    {batch.texture, batch.blended, batch.triangles.subspan(from, at - from), startsAPart});
            }
            from = at;
            startsAPart = true;
        }
        batches.push_back({batch.texture, batch.blended, batch.triangles.subspan(from), startsAPart});
    }
}

std::optional<std::vector<Rect>> DrawList::Undrawn()
{
    Batches();
    if (!(screen.x > 0 && screen.y > 0)) {
        return std::nullopt;
    }
    return cover.Open();
}

DrawList::~DrawList()
{
    for (SDL_Texture* texture : sampleTextures) {
        SDL_DestroyTexture(texture);
    }
}

bool DrawList::HasPreparedRenderer() const
{
    return statesPrepared == kPreparedStates;
}

void DrawList::PrepareRenderer(SDL_Renderer* renderer)
{
    if (HasPreparedRenderer()) {
        return;
    }
    if (sampleTextures.empty()) {
        for (const auto& [width, height] : kSampleSides) {
            // Made as the pictures' textures are, so that their states are the ones prepared.
            sampleTextures.push_back(MakeTexture(renderer, width, height));
        }
    }
    const std::size_t state = statesPrepared++;
    // A triangle with no area covers no pixel.
    const std::array<SDL_Vertex, 3> point{};
    if (state >= kTexturedStates) {
        SDL_BlendMode before = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawBlendMode(renderer, &before);
        SDL_SetRenderDrawBlendMode(renderer, state % 2 == 0 ? SDL_BLENDMODE_NONE : PremultipliedBlending());
        SDL_RenderGeometry(renderer, nullptr, point.data(), static_cast<int>(point.size()), nullptr, 0);
        SDL_SetRenderDrawBlendMode(renderer, before);
    } else if (SDL_Texture* const texture = sampleTextures[state / 4]) {
        SDL_SetTextureScaleMode(texture, state % 2 == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, state / 2 % 2 == 0 ? SDL_BLENDMODE_NONE : PremultipliedBlending());
        SDL_RenderGeometry(renderer, texture, point.data(), static_cast<int>(point.size()), nullptr, 0);
    }
    if (HasPreparedRenderer()) {
        for (SDL_Texture* sample : std::exchange(sampleTextures, {})) {
            SDL_DestroyTexture(sample);
        }
    }
}

void DrawList::Submit(SDL_Renderer* renderer)
{
    const SDL_BlendMode premultiplied = PremultipliedBlending();
    const std::vector<Batch>& drawn = Batches();
    for (const auto& [texture, sharp] : textures) {
        const SDL_ScaleMode scale = sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode now = SDL_ScaleModeLinear;
        if (SDL_GetTextureScaleMode(texture, &now) == 0 && now != scale) {
            SDL_SetTextureScaleMode(texture, scale);
        }
    }
    // Handing a part of the frame to the renderer takes SDL's queue to OpenGL, and OpenGL's to the rasteriser.
    // OpenGL's flush is looked up at the first part of a frame; other renderers have none, and take the frame whole.
    std::optional<void (*)()> flush;
    for (const Batch& batch : drawn) {
        if (batch.startsAPart) {
            if (!flush) {
                SDL_RendererInfo info;
                const bool openGl = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                                    std::string_view(info.name) == "opengl";
                flush = openGl ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush")) : nullptr;
            }
            if (*flush) {
                SDL_RenderFlush(renderer);
                (*flush)();
            }
        }
        const SDL_BlendMode mode = batch.blended ? premultiplied : SDL_BLENDMODE_NONE;
        if (batch.texture) {
            SDL_SetTextureBlendMode(batch.texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, batch.texture, reinterpret_cast<const SDL_Vertex*>(batch.triangles.data()),
                           static_cast<int>(batch.triangles.size()), nullptr, 0);
    }
}

} // namespace hk
