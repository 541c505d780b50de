/*
 * Measures the hero by drawing him into a painter that records bounds, first his own node tree and
 * then the racquet, if there is one.
 */
#include "game/player/hero_bounds.h"

#include "engine/render/bounds_painter.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/player/player_controller.h"

namespace hk {

std::optional<Rect> HeroDrawnBounds(const PlayerController& hero)
{
    BoundsPainter painter;
    const auto measure = [&painter](const Node& root) {
        // An inactive root yields an empty list and adds nothing.
        for (Drawable* drawable : root.IsActive() ? DrawOrder::Of(root).world : std::vector<Drawable*>()) {
            const Node& node = drawable->GetNode();
            // The root is exempt, so a particle system on it doesn't discard its other drawables.
            const bool isEffect = &node != &root && node.TryGet<ParticleSystem>() != nullptr;
            if (!isEffect && dynamic_cast<const ParticleSystem*>(drawable) == nullptr) {
                drawable->Draw(painter);
            }
        }
    };
    measure(hero.GetNode());
    if (const Ref<Node> racquet = hero.playerRacquet) {
        measure(*racquet);
    }
    return painter.Drawn();
}

} // namespace hk
