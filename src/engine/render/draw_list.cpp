#include "engine/render/draw_list.h"

#include <SDL.h>

#include <algorithm>

namespace hk {
namespace {

/// How many calls back a polygon may be moved. Each step back is one more overlap to rule out.
constexpr std::size_t kMostGroupsPassed = 16;

Rect BoundsOf(std::span<const Vertex> polygon)
{
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const Vertex& vertex : polygon) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

/// Boxes that only touch do not overlap: a pixel on the line between them belongs to one side only.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

void DrawList::Clear()
{
    vertices.clear();
    groups.clear();
    runs.clear();
    hasBatches = false;
}

void DrawList::Add(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended)
{
    if (polygon.size() < 3) {
        return;
    }
    const Rect bounds = BoundsOf(polygon);
    std::size_t target = groups.size();
    const std::size_t oldest = groups.size() - std::min(groups.size(), kMostGroupsPassed);
    for (std::size_t i = groups.size(); i-- > oldest;) {
        if (groups[i].texture == texture && groups[i].blended == blended) {
            target = i;
            break;
        }
        if (Overlap(groups[i].bounds, bounds)) {
            break;
        }
    }
    if (target == groups.size()) {
        groups.push_back({texture, blended, bounds, 0});
    } else {
        groups[target].bounds = {glm::min(groups[target].bounds.min, bounds.min),
                                 glm::max(groups[target].bounds.max, bounds.max)};
    }

    const std::size_t first = vertices.size();
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    const std::size_t count = vertices.size() - first;
    groups[target].count += count;
    if (!runs.empty() && runs.back().group == target) {
        runs.back().count += count;
    } else {
        runs.push_back({target, first, count});
    }
    hasBatches = false;
}

const std::vector<DrawList::Batch>& DrawList::Batches()
{
    if (hasBatches) {
        return batches;
    }
    hasBatches = true;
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
    return batches;
}

void DrawList::Submit(SDL_Renderer* renderer)
{
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (const Batch& batch : Batches()) {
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
