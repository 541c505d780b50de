#include "game/screens/behaviours/gives_way_to_the_hero.h"

#include "engine/core/time.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "game/player/hero_bounds.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"

#include <cmath>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace hk {
namespace {

/// Where the hero is drawn, on the interface; none outside a run or while nothing of him shows.
std::optional<Rect> HeroOnInterface()
{
    if (!GameControl::instance || !Game().levelManager || !Level().currentMainCharacter) {
        return std::nullopt;
    }
    const std::optional<Rect> drawn = HeroDrawnBounds(Hero());
    if (!drawn) {
        return std::nullopt;
    }
    const auto onInterface = [](Vec2 point) {
        return Vec2(CameraView::Interface().ScreenToWorld(Camera::MainView().WorldToScreen(Vec3(point, 0))));
    };
    const Vec2 first = onInterface(drawn->min);
    const Vec2 second = onInterface(drawn->max);
    return Rect{glm::min(first, second), glm::max(first, second)};
}

/// Where the window and each part that it shows lie on the interface, once each part that grows in from nothing (a
/// scale of 0 on an axis) has grown: a window that folds out, or whose buttons pop in later, starts from nothing. Parts
/// that are switched off, and parts without a size of their own, are left out.
std::vector<Rect> GrownParts(Node& window)
{
    std::vector<std::pair<Node*, Vec3>> grown;
    std::vector<const Node*> shown;
    const auto grow = [&](const auto& self, Node& node) -> void {
        const Vec3 scale = node.LocalScale();
        if (scale.x == 0 || scale.y == 0) {
            grown.emplace_back(&node, scale);
            node.SetLocalScale(Vec3(scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y, scale.z));
        }
        if (node.LocalRect().Size().x > 0 && node.LocalRect().Size().y > 0) {
            shown.push_back(&node);
        }
        for (Node* child : node.Children()) {
            if (child->IsActiveSelf()) {
                self(self, *child);
            }
        }
    };
    grow(grow, window);
    std::vector<Rect> parts;
    parts.reserve(shown.size());
    for (const Node* part : shown) {
        parts.push_back(part->WorldMatrix().Enclose(part->LocalRect()));
    }
    for (const auto& [node, scale] : grown | std::views::reverse) {
        node->SetLocalScale(scale);
    }
    return parts;
}

Rect Around(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Interface units in one of the node's own.
float UnitOf(const Node& node)
{
    const Affine matrix = node.Parent() != nullptr ? node.Parent()->WorldMatrix() : Affine{};
    return std::hypot(matrix.x.x, matrix.x.y);
}

} // namespace

HK_COMPONENT(GivesWayToTheHero);

void GivesWayToTheHero::Describe(Fields& fields)
{
    HK_FIELDS(fields, margin, glideSpeed);
}

void GivesWayToTheHero::OnCreate()
{
    laidOut = GetNode().LocalPosition();
}

void GivesWayToTheHero::OnEnable()
{
    Node& window = GetNode();
    window.SetLocalPosition(laidOut);
    side = 0;
    const float shift = ShiftToClear();
    side = shift > 0 ? 1 : shift < 0 ? -1 : 0;
    window.SetX(window.Position().x + shift);
}

void GivesWayToTheHero::OnFrame()
{
    const float shift = ShiftToClear();
    if (shift == 0) {
        return;
    }
    if (side == 0) {
        side = shift > 0 ? 1 : -1;
    }
    Node& window = GetNode();
    const float step = glideSpeed * UnitOf(window) * Time::UnscaledDelta();
    window.SetX(window.Position().x + glm::clamp(shift, -step, step));
}

float GivesWayToTheHero::ShiftToClear() const
{
    const std::optional<Rect> hero = HeroOnInterface();
    if (!hero) {
        return 0;
    }
    // Measured at its full size: a window that opens by growing starts from nothing.
    Node& window = GetNode();
    const Vec3 scale = window.LocalScale();
    window.SetLocalScale(1);
    const std::vector<Rect> parts = GrownParts(window);
    window.SetLocalScale(scale);
    if (parts.empty()) {
        return 0;
    }
    const float gap = margin * UnitOf(window);
    // Moving sideways, only the parts level with him can come over him.
    std::optional<Rect> level;
    Rect whole = parts.front();
    for (const Rect& part : parts) {
        whole = Around(whole, part);
        if (part.min.y < hero->max.y + gap && hero->min.y - gap < part.max.y) {
            level = level ? Around(*level, part) : part;
        }
    }
    if (!level || level->min.x >= hero->max.x + gap || hero->min.x - gap >= level->max.x) {
        return 0;
    }
    const Rect screen = CameraView::Interface().Visible();
    const float roomRight = std::max(screen.max.x - gap - whole.max.x, 0.0F);
    const float roomLeft = std::max(whole.min.x - (screen.min.x + gap), 0.0F);
    const float toRight = hero->max.x + gap - level->min.x;
    const float toLeft = level->max.x - (hero->min.x - gap);
    const bool fitsRight = toRight <= roomRight;
    const bool fitsLeft = toLeft <= roomLeft;
    // Once it has stepped to a side it stays there, so that it never crosses him.
    if (side > 0 || (side == 0 && fitsRight && (!fitsLeft || toRight <= toLeft))) {
        return std::min(toRight, roomRight);
    }
    if (side < 0 || fitsLeft) {
        return -std::min(toLeft, roomLeft);
    }
    return toRight - roomRight <= toLeft - roomLeft ? roomRight : -roomLeft;
}

} // namespace hk
