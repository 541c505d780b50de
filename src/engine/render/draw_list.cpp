#include "engine/render/draw_list.h"

#include <SDL.h>

namespace hk {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

void DrawList::Clear()
{
    vertices.clear();
    batches.clear();
}

void DrawList::Add(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended)
{
    if (polygon.size() < 3) {
        return;
    }
    if (batches.empty() || batches.back().texture != texture || batches.back().blended != blended) {
        batches.push_back({texture, blended, vertices.size(), 0});
    }
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    batches.back().count = vertices.size() - batches.back().first;
}

void DrawList::Submit(SDL_Renderer* renderer) const
{
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (const Batch& batch : batches) {
        const SDL_BlendMode mode = batch.blended ? premultiplied : SDL_BLENDMODE_NONE;
        if (batch.texture) {
            SDL_SetTextureBlendMode(batch.texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, batch.texture, reinterpret_cast<const SDL_Vertex*>(&vertices[batch.first]),
                           static_cast<int>(batch.count), nullptr, 0);
    }
}

} // namespace hk
