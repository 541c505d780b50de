#include "engine/render/raster_cache.h"

#include "engine/core/content_error.h"
#include "engine/core/log.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace hk {
namespace {

/// A raster suits from this much smaller than it is shown, to this much larger.
constexpr float kMostEnlarged = 1.08F;
constexpr float kMostEnlargedWhenLarge = 1.2F;
constexpr float kMostReduced = 1.6F;
/// Densities, as multiples of the usual one.
constexpr float kLeastScale = 0.125F;
constexpr float kGreatestScale = 4;
constexpr float kStepsPerDoubling = 2;
constexpr float kStepsPerDoublingWhenLarge = 4;

constexpr float kLargePixels = 300 * 300;
constexpr float kMostPixels = 4096 * 4096;
constexpr float kLongestSide = 16384;
constexpr std::size_t kLargeBytes = 256 << 10;

/// A picture that is growing or shrinking is not rasterised at every size it passes through.
constexpr long kFramesToSettle = 4;
constexpr long kFramesBetweenSweeps = 10;
constexpr long kFramesBetweenTrims = 30;
/// A large raster that has not been drawn for a moment belongs to a world or a screen that has gone, and another
/// is likely being rasterised in its place. Once that one is ready, it takes the room of those that were not drawn
/// in the last frame, so that the two are not held at once.
constexpr long kIdleFramesOverBudget = 45;
constexpr long kIdleFramesOverBudgetWhenLarge = 10;
constexpr long kIdleFramesToMakeRoom = 1;
constexpr long kIdleFramesWhenLarge = 600;
/// The budget grows with the window: this much at 1080 lines.
constexpr float kBudgetBytes = 45 << 20;
constexpr unsigned kMostWorkers = 4;
/// Room for the entries met lately, many more than a frame looks up.
constexpr std::size_t kRecentEntries = 4096;

bool IsLarge(const Rect& bounds, float density)
{
    return bounds.Size().x * bounds.Size().y * density * density > kLargePixels;
}

bool Suits(const Raster& raster, float density)
{
    const float mostEnlarged = IsLarge(raster.bounds, raster.density) ? kMostEnlargedWhenLarge : kMostEnlarged;
    return density <= raster.density * mostEnlarged && raster.density <= density * kMostReduced;
}

} // namespace

struct RasterCache::Job {
    std::size_t id = 0;
    std::shared_ptr<const PictureSource> picture;
    std::shared_ptr<void> source;
    float density = 0;
    bool urgent = false;
    std::atomic<bool> taken = false;

    Rect bounds;
    Vec2 size{};
    std::vector<Chunk> chunks;
    std::exception_ptr error;

    void Run()
    {
        try {
            bounds = picture->Bounds();
            size = bounds.Size() * density;
            size *= std::min(1.0F, std::sqrt(kMostPixels / (size.x * size.y)));
            size = glm::clamp(glm::round(size), 1.0F, kLongestSide);
            Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
            picture->Paint(bitmap);
            chunks = CutIntoChunks(bitmap);
        } catch (const std::exception&) {
            error = std::current_exception();
        }
        source.reset();
    }
};

RasterCache::RasterCache(SDL_Renderer* renderer)
    : textures(renderer), recent(kRecentEntries),
      workers(std::clamp(std::thread::hardware_concurrency() / 2, 1U, kMostWorkers))
{
}

void RasterCache::BeginFrame(float newUnitDensity, bool exactFrame)
{
    unitDensity = newUnitDensity;
    exact = exactFrame;
    missing.clear();
    hasMadeRoom = false;
    lastFound = nullptr;
    ++frame;
    Collect();
    PaintDue();
    if (frame % kFramesBetweenSweeps == 0) {
        DropStale(kIdleFramesOverBudgetWhenLarge, 0);
    }
    if (frame % kFramesBetweenTrims == 0) {
        // Parsing and painting leave holes in the heap that would otherwise stay resident.
        if (std::exchange(hasWorked, false)) {
            malloc_trim(0);
        }
    }
}

const Raster* RasterCache::Find(const PictureSource& picture, float density)
{
    density = std::clamp(density, unitDensity * kLeastScale, unitDensity * kGreatestScale);
    Entry& entry = EntryOf(picture.Id());
    Raster* nearest = Nearest(entry, density);
    // One first drawn while it is still being painted ahead counts as painted ahead until that raster has come. Only
    // one painted smaller than it is drawn would be blurred; one drawn smaller is shown reduced while its size comes.
    const bool paintedAhead = entry.ahead && nearest && nearest->density < density;
    entry.ahead = entry.ahead && !nearest;
    entry.drawnAfter = lastFound;
    if (nearest) {
        nearest->lastUsed = frame;
        if (!nearest->slots.empty()) {
            lastFound = nearest->firstTexture;
        }
    }
    if (entry.broken || (nearest && Suits(*nearest, density))) {
        if (noting && nearest) {
            noted.try_emplace(picture.Id(), picture.shared_from_this(), nearest->density / unitDensity);
        }
        return nearest;
    }

    // A picture painted ahead at the wrong size is not shown blurred while its own size comes: it had none before.
    if (!nearest || exact || paintedAhead) {
        RequestWithCompanions(picture, entry, exact ? Step(picture, density) : FirstDensity(picture, density), true);
        if (std::ranges::find(missing, picture.Id()) == missing.end()) {
            missing.push_back(picture.Id());
        }
    } else if (const float step = Step(picture, density); !IsLarge(nearest->bounds, step) || HasSettled(entry, step)) {
        Request(picture, entry, step, false);
    }
    if (noting && (entry.job || nearest)) {
        noted.try_emplace(picture.Id(), picture.shared_from_this(),
                          (entry.job ? entry.job->density : nearest->density) / unitDensity);
    }
    return nearest;
}

void RasterCache::Prepare(const PictureSource& picture, float density)
{
    if (exact) {
        return;
    }
    Entry& entry = EntryOf(picture.Id());
    if (Raster* nearest = Nearest(entry, density > 0 ? density : unitDensity)) {
        nearest->lastUsed = frame;
    } else if (!entry.broken && !entry.job) {
        RequestWithCompanions(picture, entry, FirstDensity(picture, density), false);
    }
}

void RasterCache::PaintAhead(const PictureSource& picture, float scale, long frames, Pace pace)
{
    Entry& entry = entries[picture.Id()];
    entry.ahead = entry.rasters.empty();
    const long until = frames == kUntilNewScreen ? kUntilNewScreen : frame + frames;
    const auto same = std::ranges::find_if(
        due, [&](const Due& other) { return other.picture.get() == &picture && other.scale == scale; });
    if (same == due.end()) {
        due.push_back({picture.shared_from_this(), scale, until, pace});
    } else {
        const bool untilNewScreen = same->until == kUntilNewScreen || until == kUntilNewScreen;
        same->until = untilNewScreen ? kUntilNewScreen : std::max(same->until, until);
        if (pace == Pace::Soon) {
            same->pace = Pace::Soon;
        }
    }
}

void RasterCache::NewScreen()
{
    std::erase_if(due, [](const Due& ahead) { return ahead.until == kUntilNewScreen; });
}

bool RasterCache::IsLargeAtUsualSize(const PictureSource& picture) const
{
    return IsLarge(picture.Reach(), unitDensity * picture.UsualScale());
}

/// What is due soon is kept as if drawn. What is painted behind the frames goes one picture at a time, so that it
/// never takes the workers, and the cores, from the frames that are drawn meanwhile.
void RasterCache::PaintDue()
{
    std::erase_if(due, [this](const Due& ahead) { return ahead.until != kUntilNewScreen && ahead.until < frame; });
    if (exact) {
        return;
    }
    const Due* next = nullptr;
    bool paintingBehind = false;
    for (const Due& ahead : due) {
        const PictureSource& picture = *ahead.picture;
        Entry& entry = EntryOf(picture.Id());
        const float density = ahead.scale * unitDensity;
        if (Raster* nearest = Nearest(entry, density > 0 ? density : unitDensity)) {
            nearest->lastUsed = frame;
        } else if (entry.job) {
            paintingBehind = paintingBehind || ahead.pace == Pace::Behind;
        } else if (!entry.broken && ahead.pace == Pace::Soon) {
            RequestWithCompanions(picture, entry, FirstDensity(picture, density), false);
        } else if (!entry.broken && !next) {
            next = &ahead;
        }
    }
    if (next && !paintingBehind) {
        Request(*next->picture, entries[next->picture->Id()], FirstDensity(*next->picture, next->scale * unitDensity),
                false);
    }
}

void RasterCache::NoteDrawn(bool on)
{
    noting = on;
    noted.clear();
}

std::vector<RasterCache::Drawn> RasterCache::Noted() const
{
    std::vector<Drawn> pictures;
    pictures.reserve(noted.size());
    for (const auto& [id, picture] : noted) {
        pictures.push_back(picture);
    }
    return pictures;
}

void RasterCache::AwaitMissing(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!missing.empty()) {
        std::unique_lock lock(mutex);
        if (!finishedOne.wait_until(lock, deadline, [this] { return !finished.empty(); })) {
            break;
        }
        lock.unlock();
        Collect();
        std::erase_if(missing, [this](std::size_t id) { return !entries[id].job; });
    }
    missing.clear();
}

RasterCache::Entry& RasterCache::EntryOf(std::size_t id)
{
    Recent& slot = recent[id % recent.size()];
    if (slot.entry == nullptr || slot.id != id) {
        slot = {id, &entries[id]};
    }
    return *slot.entry;
}

/// The smallest raster that is sharp enough, or else the largest.
Raster* RasterCache::Nearest(Entry& entry, float density)
{
    for (Raster& raster : entry.rasters) {
        if (raster.density >= density || Suits(raster, density)) {
            return &raster;
        }
    }
    return entry.rasters.empty() ? nullptr : &entry.rasters.back();
}

/// Rounds a density up to one of a few sizes, one of which is the picture's usual size.
float RasterCache::Step(const PictureSource& picture, float density) const
{
    const float usual = unitDensity * picture.UsualScale();
    const float steps = IsLarge(picture.Reach(), density) ? kStepsPerDoublingWhenLarge : kStepsPerDoubling;
    constexpr float kSlack = 1.05F;
    return usual * std::exp2(std::ceil(std::log2(density / kSlack / usual) * steps) / steps);
}

/// What first shows up small is mostly about to grow.
float RasterCache::FirstDensity(const PictureSource& picture, float density) const
{
    return Step(picture, std::clamp(density, unitDensity * picture.UsualScale(), unitDensity * kGreatestScale));
}

bool RasterCache::HasSettled(Entry& entry, float density) const
{
    if (entry.wanted != density) {
        entry.wanted = density;
        entry.wantedSince = frame;
    }
    return frame - entry.wantedSince >= kFramesToSettle;
}

void RasterCache::Request(const PictureSource& picture, Entry& entry, float density, bool urgent)
{
    if (entry.job) {
        if (urgent && !entry.job->urgent) {
            Post(entry.job, true);
        }
        return;
    }
    entry.job = std::make_shared<Job>();
    entry.job->id = picture.Id();
    entry.job->picture = picture.shared_from_this();
    entry.job->source = picture.HoldSource();
    entry.job->density = density;
    Post(entry.job, urgent);
}

void RasterCache::RequestWithCompanions(const PictureSource& picture, Entry& entry, float density, bool urgent)
{
    const bool first = !entry.job && !exact;
    Request(picture, entry, density, urgent);
    if (!first) {
        return;
    }
    for (const std::shared_ptr<const PictureSource>& companion : picture.Companions()) {
        if (Entry& other = entries[companion->Id()]; other.rasters.empty() && !other.broken) {
            Request(*companion, other, density, false);
        }
    }
}

/// A job that turns urgent is posted a second time, and runs at whichever turn comes first.
void RasterCache::Post(const std::shared_ptr<Job>& job, bool urgent)
{
    job->urgent = urgent;
    const auto run = [this, job] {
        if (job->taken.exchange(true)) {
            return;
        }
        job->Run();
        const std::scoped_lock lock(mutex);
        finished.push_back(job);
        finishedOne.notify_one();
    };
    workers.Post(run, urgent);
}

void RasterCache::Collect()
{
    std::vector<std::shared_ptr<Job>> jobs;
    {
        const std::scoped_lock lock(mutex);
        jobs.swap(finished);
    }
    std::size_t incoming = 0;
    for (const std::shared_ptr<Job>& job : jobs) {
        for (const Chunk& chunk : job->chunks) {
            incoming += chunk.pixels.pixels.size() * sizeof(std::uint32_t);
        }
    }
    // What comes in takes the room of large rasters gone out of use before it is uploaded, not some frames later.
    if (incoming > kLargeBytes || (incoming > 0 && !hasMadeRoom)) {
        DropStale(kIdleFramesToMakeRoom, incoming);
        hasMadeRoom = true;
    }
    // A broken picture ends the game, here on the main thread; the rest of the work is taken in first.
    std::exception_ptr brokenAsset;
    for (const std::shared_ptr<Job>& job : jobs) {
        Entry& entry = entries[job->id];
        entry.job.reset();
        hasWorked = true;
        if (job->error) {
            entry.broken = true;
            try {
                std::rethrow_exception(job->error);
            } catch (const ContentError&) {
                brokenAsset = brokenAsset ? brokenAsset : job->error;
            } catch (const std::exception& error) {
                log::Fault("{}", error.what());
            }
            continue;
        }
        const auto place = std::ranges::lower_bound(entry.rasters, job->density, {}, &Raster::density);
        bytes += entry.rasters.insert(place, Upload(*job))->bytes;
        job->chunks.clear();
    }
    if (brokenAsset) {
        std::rethrow_exception(brokenAsset);
    }
}

Raster RasterCache::Upload(const Job& job)
{
    Raster raster{.density = job.density, .bounds = job.bounds, .lastUsed = frame};
    const auto toPx = [&](int x, int y) {
        return glm::mix(job.bounds.min, job.bounds.max, Vec2(x, job.size.y - static_cast<float>(y)) / job.size);
    };
    // The picture's other sizes, what was drawn before it and its companions are likely drawn next to it.
    std::vector<SDL_Texture*> neighbours;
    const auto addTexturesOf = [&](std::size_t id) {
        if (const auto found = entries.find(id); found != entries.end()) {
            for (const Raster& other : found->second.rasters) {
                for (const std::shared_ptr<TextureSlot>& slot : other.slots) {
                    neighbours.push_back(slot->texture);
                }
            }
        }
    };
    addTexturesOf(job.id);
    if (SDL_Texture* before = entries[job.id].drawnAfter) {
        neighbours.push_back(before);
    }
    for (const std::shared_ptr<const PictureSource>& companion : job.picture->Companions()) {
        addTexturesOf(companion->Id());
    }
    for (const Chunk& chunk : job.chunks) {
        const TextureSlot* slot = nullptr;
        if (!chunk.pixels.IsEmpty()) {
            slot = raster.slots.emplace_back(textures.Upload(chunk.pixels, neighbours)).get();
            raster.bytes += chunk.pixels.pixels.size() * sizeof(std::uint32_t);
        }
        const auto toUv = [&](int x, int y) {
            return Vec2(slot->area.x + x - chunk.area.x, slot->area.y + y - chunk.area.y) /
                   Vec2(slot->textureWidth, slot->textureHeight);
        };
        for (const auto& [area, opaque, wash, widens, joints] : chunk.tiles) {
            Raster::Piece piece{.area = {toPx(area.x, area.Bottom()), toPx(area.Right(), area.y)},
                                .opaque = opaque,
                                .widens = widens,
                                .wash = wash.value_or(Wash())};
            for (const PixelPoint joint : joints) {
                piece.joints.push_back(toPx(joint.x, joint.y));
            }
            if (!wash) {
                piece.uv = {toUv(area.x, area.Bottom()), toUv(area.Right(), area.y)};
                piece.texture = slot->texture;
            }
            raster.pieces.push_back(piece);
        }
    }
    if (!raster.slots.empty()) {
        raster.firstTexture = raster.slots.front()->texture;
    }
    if (!IsSmallPicture(static_cast<int>(job.size.x), static_cast<int>(job.size.y))) {
        raster.seam = Raster::Seam::Pieces;
    } else {
        float opaqueArea = 0;
        for (const Raster::Piece& piece : raster.pieces) {
            opaqueArea += piece.opaque ? piece.area.Size().x * piece.area.Size().y : 0;
        }
        const Vec2 whole = raster.bounds.Size();
        raster.seam = std::abs(opaqueArea - whole.x * whole.y) <= 1e-3F * whole.x * whole.y ? Raster::Seam::Whole
                                                                                            : Raster::Seam::None;
    }
    // No two pieces overlap, so the washes of every chunk can be drawn together, and then need one batch.
    std::ranges::stable_sort(raster.pieces, {}, [](const Raster::Piece& piece) {
        return std::tuple(piece.texture == nullptr, piece.opaque, piece.texture);
    });
    return raster;
}

/// Large rasters go first, and among them those that have been idle longest. Room is kept for `incoming` bytes.
void RasterCache::DropStale(long idleFramesWhenLarge, std::size_t incoming)
{
    const auto isLarge = [](const Raster* raster) { return raster->bytes > kLargeBytes; };
    std::vector<Raster*> idle;
    for (auto& [id, entry] : entries) {
        for (Raster& raster : entry.rasters) {
            if (frame - raster.lastUsed > (isLarge(&raster) ? idleFramesWhenLarge : kIdleFramesOverBudget)) {
                idle.push_back(&raster);
            }
        }
    }
    std::ranges::sort(idle, {}, [&](const Raster* raster) { return std::pair(!isLarge(raster), raster->lastUsed); });

    const auto budget = static_cast<std::size_t>(kBudgetBytes * unitDensity * unitDensity);
    for (Raster* raster : idle) {
        const bool forgotten = frame - raster->lastUsed > kIdleFramesWhenLarge;
        const bool overBudget = bytes + incoming > budget;
        if (isLarge(raster) ? forgotten || overBudget : forgotten && overBudget) {
            bytes -= raster->bytes;
            raster->density = 0;
        }
    }
    for (auto& [id, entry] : entries) {
        std::erase_if(entry.rasters, [](const Raster& raster) { return raster.density == 0; });
    }
}

} // namespace hk
