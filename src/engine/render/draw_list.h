#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace hk {

/// A premultiplied colour: red, green, blue and alpha.
using Shade = std::array<std::uint8_t, 4>;

/// A corner of a polygon on the screen, in pixels from the top left.
struct Vertex {
    Vec2 position{};
    Shade color{};
    Vec2 uv{};
};

/// A frame's triangles, gathered into as few draw calls as their order allows.
///
/// A polygon joins an earlier call that draws with its texture when nothing drawn in between reaches its pixels, so
/// that small pictures from a few atlas pages, drawn in turn, do not each need a call of their own. Every call costs
/// the renderer a change of state, in time and in memory for the frame. For the same reason, a texture that is drawn
/// blended draws its few opaque pixels blended too, which looks the same, rather than in a call of their own.
///
/// What later unblended rectangles cover is not drawn at all: a polygon under them goes, and a large rectangle is cut
/// to the parts that show, so that a sky behind opaque hills costs only what is seen.
///
/// What the renderer is given is shaped for its fastest paths. The software rasteriser fills an unturned rectangle,
/// a pair of triangles that meet on a diagonal, through a fast path of its own wherever a tile of the screen holds
/// nothing else; it pairs a call's triangles in turn from the first, so each polygon gives an even number. A corner
/// off the screen would send the whole call through its clipper, which splits it and breaks the pairs: polygons are
/// cut to the screen first.
///
/// The same rasteriser decides per tile of 64 by 64 pixels, and per part of a frame between two flushes, whether the
/// tile takes the fast path: one turned picture in a tile sends everything drawn there in that part down the slow
/// one, the sky and ground beneath it included. Where turned pictures would so take a good many pixels of rectangles
/// with them, the frame is handed over in parts, each cut where it spares the most: what is drawn before or after
/// them stays on the fast path.
///
/// Colours are premultiplied, so one blend mode serves all: light is added by drawing it with no alpha.
class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    struct Batch {
        SDL_Texture* texture = nullptr;
        bool blended = false;
        std::span<const Vertex> triangles;
        /// Whether what was drawn before it is handed to the renderer first, as a part of the frame of its own.
        bool startsAPart = false;
    };

    /// Pixels outside `screenSize`, from the top left, are not drawn. Without a size, nothing is left out. The screen's
    /// top left lies at `screenCorner` in what the renderer draws on, whose tiles count from its own top left.
    void Clear(Vec2 screenSize = Vec2(0), Vec2 screenCorner = Vec2(0));
    /// Adds a convex polygon. Without a texture it is filled with its corners' colours. A `sharp` polygon puts one
    /// texel on each pixel: a texture that is drawn only so in a frame is sampled at the nearest texel, which costs
    /// the renderer less than blending four and looks the same.
    void Add(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended, bool sharp = false);
    /// The draw calls in the order they are made, valid until the list changes.
    const std::vector<Batch>& Batches();
    /// The pixels of the screen that unblended rectangles may leave undrawn, so that what was there before could
    /// show, as whole-pixel rectangles from the top left: none where the frame draws over all of it. Without a size,
    /// nothing is known.
    std::optional<std::vector<Rect>> Undrawn();
    void Submit(SDL_Renderer* renderer);
    /// Draws nothing, in one more of the states that a frame can draw in, until it has drawn in all of them. The
    /// renderer builds code for each state the first time it draws in it, on the calling thread, in tens of
    /// milliseconds: a frame in play must not be the first. Each state is a mix of blending, filtering and whether the
    /// texture's sides are powers of two, or a plain colour, blended or not.
    void PrepareRenderer(SDL_Renderer* renderer);
    /// Whether `PrepareRenderer` has drawn in every state.
    bool HasPreparedRenderer() const;

private:
    /// A polygon as it was added.
    struct Shape {
        SDL_Texture* texture;
        bool blended;
        bool sharp;
        std::size_t first;
        std::size_t count;
    };
    /// The pixels that are drawn over without blending, row by row, as runs of columns from the first to the last.
    class Cover {
    public:
        void Reset(int rowCount, int columnCount);
        void Add(const Rect& box);
        /// Whether no pixel with its centre in `box`, in the row, would be seen.
        bool Hides(int row, const Rect& box) const;
        /// Cuts what shows of `box` into rectangles.
        void Uncovered(const Rect& box, std::vector<Rect>& pieces) const;
        /// The pixels that no run covers, row by row, joined down where rows leave the same columns.
        std::vector<Rect> Open() const;
        /// The rows whose pixel centres lie in `box`, clamped to the screen; empty when none do.
        std::pair<int, int> RowsOf(const Rect& box) const;

    private:
        int columns = 0;
        std::vector<std::vector<std::pair<int, int>>> rows;
    };
    struct Group {
        SDL_Texture* texture;
        bool blended;
        /// Around all of its triangles, in pixels.
        Rect bounds;
        std::size_t count;
        /// In `boxes`: the last of its polygons' boxes, or `kNoBox`.
        std::size_t lastBox;
    };
    /// A polygon's bounds, in a chain of those of its group, last first.
    struct Box {
        Rect bounds;
        std::size_t previous;
    };
    static constexpr std::size_t kNoBox = static_cast<std::size_t>(-1);
    /// Vertices that were added one after another into the same group.
    struct Run {
        std::size_t group;
        std::size_t first;
        std::size_t count;
    };

    void Cull();
    void Place(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended);
    /// Whether a polygon in `bounds` would reach any of the group's polygons. Once `budget` boxes have been looked
    /// at, it answers yes.
    bool Reaches(const Group& group, const Rect& bounds, std::size_t& budget) const;

    /// Where the frame is handed over in parts: each batch that starts one is cut there.
    void Split();

    /// The textures that `PrepareRenderer` draws with, and how far it has come.
    std::vector<SDL_Texture*> sampleTextures;
    std::size_t statesPrepared = 0;

    Vec2 screen{};
    /// How far into one of the renderer's tiles the screen's top left lies.
    Vec2 tileShift{};
    std::vector<Vertex> corners;
    std::vector<Shape> shapes;
    Cover cover;
    /// What is left to draw, last first.
    std::vector<Vertex> keptCorners;
    std::vector<Shape> kept;
    /// Each texture drawn, and whether it is drawn sharp only.
    std::vector<std::pair<SDL_Texture*, bool>> textures;
    /// Each texture drawn, whether any of it is drawn blended, and how many of its pixels are drawn opaque.
    struct Blending {
        SDL_Texture* texture;
        bool anyBlended;
        float opaquePixels;
    };
    std::vector<Blending> blending;
    /// For each kept polygon, its texture's place in `blending`.
    std::vector<std::uint32_t> blendingOf;

    std::vector<Vertex> vertices;
    std::vector<Group> groups;
    std::vector<Box> boxes;
    std::vector<Run> runs;
    std::vector<Vertex> ordered;
    /// Scratch room for cutting a polygon to the screen.
    std::vector<Vertex> cut;
    std::vector<Vertex> cutStep;
    std::vector<Batch> batches;
    bool hasBatches = false;

    /// A pair of triangles, as the renderer takes them, in the order drawn.
    struct Pair {
        Rect bounds;
        bool rectangle;
        std::size_t batch;
        std::size_t first;
    };
    std::vector<Pair> pairs;
    /// For each tile of the screen, in this part of the frame: the pixels of rectangles drawn on it, and whether other
    /// triangles have reached it.
    std::vector<float> tilePixels;
    std::vector<std::uint8_t> tileTurned;
    /// What the pairs up to each one, and from each one on, would cost in one part.
    std::vector<double> spoiledBefore;
    std::vector<double> spoiledAfter;
    std::vector<Batch> unsplit;
};

} // namespace hk
