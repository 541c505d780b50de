// The top bar gives way to the hero: what he flies behind fades, and comes back once he has gone by.
#include "engine/core/time.h"
#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "game/player/hero_bounds.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/game_view.h"

namespace hk {
namespace {

/// What still shows of a part that the hero is behind.
constexpr float kFadedAlpha = 0.3F;
/// From full to faded, and back.
constexpr float kFadeOutSeconds = 0.15F;
constexpr float kFadeInSeconds = 0.4F;
/// How often the hero and the bar are measured, in frames: about as often as a fade begins.
constexpr int kFramesBetweenLooks = 10;

/// In pixels from the bottom left.
Rect OnScreen(const Rect& area, const CameraView& view)
{
    return {Vec2(view.WorldToScreen(Vec3(area.min, 0))), Vec2(view.WorldToScreen(Vec3(area.max, 0)))};
}

/// Where the hero is drawn on the screen; none outside a run, or when nothing of him shows.
std::optional<Rect> HeroOnScreen()
{
    if (!GameControl::instance || !Game().levelManager || !Level().currentMainCharacter) {
        return std::nullopt;
    }
    const std::optional<Rect> drawn = HeroDrawnBounds(Hero());
    return drawn ? std::optional(OnScreen(*drawn, Camera::MainView())) : std::nullopt;
}

std::optional<Rect> PartOnScreen(const Node& part)
{
    BoundsPainter painter;
    for (Drawable* drawable : DrawOrder::Of(part).interface) {
        drawable->Draw(painter);
    }
    return painter.Drawn() ? std::optional(OnScreen(*painter.Drawn(), CameraView::Interface())) : std::nullopt;
}

} // namespace

void GameView::OnFrame()
{
    topBarAlpha.resize(topBar.size(), 1);
    topBarBehind.resize(topBar.size(), 0);
    if (--framesToTopBarLook <= 0) {
        framesToTopBarLook = kFramesBetweenLooks;
        const std::optional<Rect> hero = HeroOnScreen();
        for (std::size_t i = 0; i < topBar.size(); ++i) {
            const Node* part = topBar[i].Get();
            const std::optional<Rect> area =
                hero && part != nullptr && part->IsActive() ? PartOnScreen(*part) : std::nullopt;
            topBarBehind[i] = static_cast<char>(area && hero->Overlaps(*area));
        }
    }
    for (std::size_t i = 0; i < topBar.size(); ++i) {
        Node* part = topBar[i].Get();
        if (part == nullptr) {
            continue;
        }
        const bool isBehind = topBarBehind[i] != 0;
        const float before = topBarAlpha[i];
        const float rate = (1 - kFadedAlpha) / (isBehind ? kFadeOutSeconds : kFadeInSeconds);
        topBarAlpha[i] = MoveTowards(before, isBehind ? kFadedAlpha : 1, rate * Time::UnscaledDelta());
        // Held at the faded alpha, so that what is shown meanwhile fades too.
        if (topBarAlpha[i] < 1 || before < 1) {
            for (Drawable* drawable : part->AllInChildren<Drawable>()) {
                drawable->color.a = topBarAlpha[i];
            }
        }
    }
}

} // namespace hk
