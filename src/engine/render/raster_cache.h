#pragma once

#include "engine/render/picture_source.h"
#include "engine/render/texture_store.h"
#include "engine/render/tiling.h"
#include "engine/render/worker_pool.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace hk {

/// A picture at one size, ready to be drawn.
struct Raster {
    /// A tile in the picture's px, with the corners of its texture that go with `area.min` and `area.max`, or with
    /// a wash in place of a texture.
    struct Piece {
        Rect area;
        Rect uv;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        /// See `Tile::widens`.
        bool widens = false;
        Wash wash;
        /// The corners of other pieces that lie inside its sides, in px, in the order of `area`'s corners from
        /// `area.min` along the bottom first.
        std::vector<Vec2> joints;
    };

    /// Pixels to one of the picture's px.
    float density = 0;
    Rect bounds;
    std::vector<Piece> pieces;
    /// How the right edge of an opaque picture is widened, so that no seam opens to a neighbour: not at all, the
    /// whole picture as one (a small picture, opaque throughout: see `IsSmallPicture`), or each opaque piece on
    /// that edge.
    enum class Seam : std::uint8_t { None, Whole, Pieces };
    Seam seam = Seam::None;
    std::vector<std::shared_ptr<TextureSlot>> slots;
    /// The texture of the first slot, kept here so that finding the raster does not reach into the slot.
    SDL_Texture* firstTexture = nullptr;
    std::size_t bytes = 0;
    long lastUsed = 0;
};

/// Keeps the pictures in use rasterised at about the size they are shown at. The work is done on worker threads, and
/// another size stands in meanwhile. What has not been drawn lately is dropped.
class RasterCache {
public:
    explicit RasterCache(SDL_Renderer* renderer);

    /// Takes in finished work and drops what is stale. `unitDensity` is the pixels that one px usually covers.
    /// In an `exact` frame no other size may stand in. Throws the `ContentError` of a picture that could not be
    /// painted.
    void BeginFrame(float unitDensity, bool exact);

    /// The best that there is for showing a picture at `density`. Null, and counted as missing, when there is nothing.
    const Raster* Find(const PictureSource& picture, float density);
    /// For a picture that is about to come into view; without a density, at its usual size.
    void Prepare(const PictureSource& picture, float density = 0);

    /// How a picture that is due soon is painted ahead: one at a time behind what the frames ask for, so that it
    /// never takes the workers from them, or as soon as the workers are free.
    enum class Pace : std::uint8_t { Behind, Soon };
    /// Until a new screen is shown, however many frames that is.
    static constexpr long kUntilNewScreen = -1;
    /// For a picture that is due on the screen soon: painted ahead at `scale` times the unit density (at its usual
    /// size without one), and kept as if drawn for the next `frames` frames, or until `NewScreen`. Should it first be
    /// drawn larger than it was painted, it is waited for as if missing, not shown enlarged.
    void PaintAhead(const PictureSource& picture, float scale, long frames, Pace pace);
    /// A new screen is shown: what was due until then is left to go as anything idle does.
    void NewScreen();
    /// Whether a picture at its usual size is one of the few that take long to paint, and have textures of their own.
    bool IsLargeAtUsualSize(const PictureSource& picture) const;

    int MissingCount() const { return static_cast<int>(missing.size()); }
    /// A picture, and the density of the raster that draws it or that is on its way, as a multiple of the unit
    /// density, so that it holds on a screen of another size.
    using Drawn = std::pair<std::shared_ptr<const PictureSource>, float>;
    /// While on, notes every picture that is drawn.
    void NoteDrawn(bool on);
    /// What was noted since `NoteDrawn` was turned on.
    std::vector<Drawn> Noted() const;
    /// Waits until the missing pictures are there, or the time is up.
    void AwaitMissing(std::chrono::milliseconds patience);

    float UnitDensity() const { return unitDensity; }

private:
    struct Job;
    struct Entry {
        std::vector<Raster> rasters;
        std::shared_ptr<Job> job;
        bool broken = false;
        /// The density that no raster has suited, and since which frame.
        float wanted = 0;
        long wantedSince = 0;
        /// What was drawn just before it, the last time it was asked for.
        SDL_Texture* drawnAfter = nullptr;
        /// Painted ahead, and not yet found with a raster.
        bool ahead = false;
    };
    /// A picture that is due soon.
    struct Due {
        std::shared_ptr<const PictureSource> picture;
        float scale = 0;
        /// The last frame that it is kept for, or `kUntilNewScreen`.
        long until = 0;
        Pace pace = Pace::Soon;
    };

    /// A picture's entry, made if it has none. Each frame looks up every picture drawn or near the screen, and a
    /// look-up in `entries` passes through two of its nodes, scattered over the heap: the entries met lately are
    /// found first in `recent`, by id. Entries are never erased, so the pointers there hold.
    Entry& EntryOf(std::size_t id);
    static Raster* Nearest(Entry& entry, float density);
    float Step(const PictureSource& picture, float density) const;
    float FirstDensity(const PictureSource& picture, float density) const;
    bool HasSettled(Entry& entry, float density) const;
    void Request(const PictureSource& picture, Entry& entry, float density, bool urgent);
    void RequestWithCompanions(const PictureSource& picture, Entry& entry, float density, bool urgent);
    void Post(const std::shared_ptr<Job>& job, bool urgent);
    void Collect();
    void PaintDue();
    Raster Upload(const Job& job);
    void DropStale(long idleFramesWhenLarge, std::size_t incoming);

    TextureStore textures;
    std::unordered_map<std::size_t, Entry> entries;
    struct Recent {
        std::size_t id = 0;
        Entry* entry = nullptr;
    };
    std::vector<Recent> recent;
    std::vector<std::size_t> missing;
    std::vector<Due> due;
    std::size_t bytes = 0;
    long frame = 0;
    float unitDensity = 1;
    bool exact = false;
    bool hasWorked = false;
    bool hasMadeRoom = false;
    SDL_Texture* lastFound = nullptr;
    bool noting = false;
    std::unordered_map<std::size_t, Drawn> noted;

    std::mutex mutex;
    std::condition_variable finishedOne;
    std::vector<std::shared_ptr<Job>> finished;
    WorkerPool workers;
};

} // namespace hk
