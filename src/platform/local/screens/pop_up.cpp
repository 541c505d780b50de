/*
 * Shows achievement cards one after another, each sliding in, staying a while and sliding out.
 * Announce queues an achievement and starts the routine if none is running, and the routine works
 * through the queue until it is empty. For a card at the top, the places on offer are measured
 * against the interface drawn at that moment, and the one that hides least of it is taken.
 */
#include "platform/local/screens/pop_up.h"

#include "engine/prelude.h"
#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "platform/local/screens/achievement_card.h"

#include <algorithm>
#include <limits>

namespace hk {
namespace {

/// Less opaque than this, a drawable hides nothing, as a dimming panel before it fades in.
constexpr float kSeenAlpha = 0.05F;
/// A drawable over this much of the screen is a backdrop or a dimming panel: whatever the card covers of it, it
/// covers as much.
constexpr float kBackdropShare = 0.9F;

float Area(const Rect& rect)
{
    // Rectangles that do not meet give negative sizes in Overlap. Without the clamp, -2 by -2
    // would count as an area of 4.
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    return size.x * size.y;
}

float Overlap(const Rect& a, const Rect& b)
{
    return Area({glm::max(a.min, b.min), glm::min(a.max, b.max)});
}

Rect RectOf(const Node& node)
{
    return node.WorldMatrix().Enclose(node.LocalRect());
}

} // namespace

HK_COMPONENT(PopUp);

void PopUp::Describe(Fields& fields)
{
    HK_FIELDS(fields, card, places, inset, slideSeconds, staySeconds);
}

void PopUp::OnCreate()
{
    GetNode().KeepAcrossScenes();
}

void PopUp::Announce(const AchievementRow& achievement, PopUpPosition position)
{
    waiting.push_back(achievement);
    // An achievement stays in the queue while its card is showing, so a size of 1 means that no
    // routine is running. Later ones join that run and appear at the position it was started with.
    if (waiting.size() == 1) {
        StartRoutine(ShowWaiting(position));
    }
}

Routine PopUp::ShowWaiting(PopUpPosition position)
{
    Node& node = card->GetNode();
    node.SetActive(true);
    const bool atTop = position == PopUpPosition::Top;
    for (; !waiting.empty(); waiting.pop_front()) {
        card->Show(waiting.front());
        // PlaceCard leaves the card at its resting point and returns the hidden one, so the
        // resting point has to be read before the card is moved away. This is done anew for each
        // card, since the interface may have changed meanwhile.
        const Vec3 hidden = PlaceCard(position);
        const Vec3 shown = node.LocalPosition();
        node.SetLocalPosition(hidden);
        const auto slide = [&](const Vec3& to, Ease ease) {
            (atTop ? tween::LocalMoveX(node, to.x, slideSeconds) : tween::LocalMoveY(node, to.y, slideSeconds))
                .SetEase(ease)
                .SetUnscaled();
        };
        slide(shown, Ease::OutBack);
        // The tween is not awaited, so the wait covers the slide as well: 0.5 seconds of sliding
        // and 3 of staying make 3.5.
        co_await RealSeconds(slideSeconds + staySeconds);
        slide(hidden, Ease::InBack);
        co_await RealSeconds(slideSeconds);
    }
    node.SetActive(false);
}

Vec3 PopUp::PlaceCard(PopUpPosition position)
{
    Node& node = card->GetNode();
    if (position == PopUpPosition::Bottom || places.empty()) {
        node.SetFrame({.size = node.GetFrame().size, .anchor = {0.5F, 0}});
        // With an inset of 20 the card rests at y 20 and hides at y -20.
        node.SetLocalPosition({0, inset, 0});
        return {0, -inset, 0};
    }
    const Node& place = LeastCoveringPlace();
    node.SetFrame(place.GetFrame());
    node.SetLocalPosition(place.LocalPosition());
    // Far enough to the left that its right edge is off the screen.
    const Rect rect = RectOf(place);
    const float worldPerUnit = rect.Size().x / place.LocalRect().Size().x;
    // The distance is measured in world units and converted to the card's own. If 200 units span 4
    // in the world, one unit is 0.02, and a right edge 2 from the screen's left side needs a shift
    // of 100.
    const float offScreen = (rect.max.x - CameraView::Interface().Visible().min.x) / worldPerUnit;
    return place.LocalPosition() - Vec3(offScreen, 0, 0);
}

// Needs at least one place, as the result is dereferenced without a check.
const Node& PopUp::LeastCoveringPlace() const
{
    const Rect screen = CameraView::Interface().Visible();
    std::vector<Rect> shown;
    for (Drawable* drawable : DrawOrder::Collect().interface) {
        // The pop-up's own drawables are left out, or the card would count as something it covers.
        if (drawable->color.a < kSeenAlpha || drawable->GetNode().FindInParents<PopUp>() != nullptr) {
            continue;
        }
        BoundsPainter painter;
        drawable->Draw(painter);
        // Only the part on the screen is compared, so a drawable that reaches far beyond it is
        // judged by what is visible.
        if (painter.Drawn() && Overlap(*painter.Drawn(), screen) < kBackdropShare * Area(screen)) {
            shown.push_back(*painter.Drawn());
        }
    }
    const Node* best = nullptr;
    float leastCovered = std::numeric_limits<float>::infinity();
    for (const Ref<Node>& place : places) {
        const Rect rect = RectOf(*place);
        float covered = 0;
        for (const Rect& under : shown) {
            covered += Overlap(rect, under);
        }
        // The comparison is strict, so on a tie the earlier place wins and the order of places is
        // an order of preference.
        if (covered < leastCovered) {
            best = place.Get();
            leastCovered = covered;
        }
    }
    return *best;
}

} // namespace hk
