/*
 * Runs the shipped effects in a real Engine, one fixed frame at a time, and looks at the nodes
 * they create. VFXManager instantiates the effects and text pop-ups; the cases then let time pass
 * with Wait and check size, colour, position and whether the node still exists. A Ref turns false
 * once its node or component is destroyed, which is how self-removal is observed. Each case also
 * fails if the engine logs a fault while it runs.
 */
#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "game/screens/effects/sprite_dark_screen.h"
#include "game/screens/effects/sprite_ghost_effect.h"
#include "game/screens/effects/text_outline.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/effects/vfx_modifiers.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

constexpr float kFrame = 1.0F / 60;

/// The shipped effects, with no game around them.
class EffectsTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(log::FaultCount(), faultsBefore); }

    void Wait(float seconds)
    {
        // Rounding keeps the frame count right when the division falls just short: 0.4 seconds are
        // 24 frames, where cutting off could give 23.
        for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
            engine.RunFrame(kFrame);
        }
    }

    // Must be declared before the engine. Members are initialised in this order, so faults logged
    // while the engine starts and the manager is created are counted too.
    int faultsBefore = log::FaultCount();
    Engine engine{{.assetFolders = {HOLLOWKITE_ASSETS}}};
    VFXManager& vfx = Template::Find("effects/vfx_manager").Instantiate().Get<VFXManager>();
};

TEST_F(EffectsTest, EveryEffectShowsSomethingAndRemovesItselfUnlessItsCallerKeepsIt)
{
    const std::vector<std::string> kept{"Racquet_Player_Loop", "Spaceship_Laser", "Special_PartyMode_CameraFlashes"};
    const Data& registry = GetAssets().ReadYaml("templates/effects/vfx_manager.yaml")["components"]["VFXManager"];
    // Pins the number of registered effects, so that one added or lost is noticed.
    ASSERT_EQ(registry.AsMap().size(), 101);
    for (const Data& entry : registry.AsMap()) {
        const auto* authored = Template::Find(entry.text).Prototype().TryGet<ParticleSystem>();
        if (authored == nullptr) {
            continue;
        }
        // The particles alone, without the components that need a run.
        const Ref system = &Node::Create(entry.key).Add<ParticleSystem>();
        system->main = authored->main;
        system->layers = authored->layers;
        system->destroyWhenDone = authored->destroyWhenDone;
        system->Play();
        int most = 0;
        // Half a second at most, keeping the highest count, since an effect may start late or be
        // over early. The loop also ends when the effect removes itself.
        for (int frame = 0; frame < 30 && system; ++frame) {
            most = std::max(most, system->ParticleCount());
            Wait(kFrame);
        }
        EXPECT_GT(most, 0) << entry.key;
        if (system) {
            // Whatever is still playing is stopped and given time for its last particles. After
            // that it must be gone, unless it is one of the kept effects.
            system->Stop();
            Wait(9);
        }
        EXPECT_EQ(static_cast<bool>(system), std::ranges::count(kept, entry.key) == 1) << entry.key;
    }
}

TEST_F(EffectsTest, ACopyKeepsItsWorldPositionUnlessItIsReset)
{
    Node& parent = Node::Create("Parent");
    // Moved and turned, so that world and local placement give clearly different results.
    parent.SetPosition({5, 5, 0});
    parent.SetAngles({0, 0, 90});

    const Node& placed = vfx.InstantiateParticle(vfx.UI_Meter_Flash, {1, 2, 0}, &parent);
    EXPECT_LT(glm::distance(placed.Position(), Vec3(1, 2, 0)), 1e-4);
    // Compares the short way round, because an angle a hair below 0 can also read as nearly 360.
    EXPECT_NEAR(DeltaAngle(placed.Angles().z, 0), 0, 1e-3);

    // With the reset, the position passed in has no effect: the copy takes the parent's place and
    // rotation.
    const Node& reset = vfx.InstantiateAndResetParticle(vfx.UI_Meter_Flash, {1, 2, 0}, &parent, true);
    EXPECT_EQ(reset.Position(), parent.Position());
    EXPECT_NEAR(reset.Angles().z, 90, 1e-3);
}

TEST_F(EffectsTest, ChildrenTakeTheRowWhenTheirSheetIsOnAndInheritTheTint)
{
    Node& root = Node::Create("Root");
    root.Add<ParticleSystem>();
    auto& on = Node::Create("On", &root).Add<ParticleSystem>();
    auto& off = Node::Create("Off", &root).Add<ParticleSystem>();
    // With its sheet off, this child must keep row 0, yet it still takes the tint through its own
    // component.
    off.sheetEnabled = false;
    off.GetNode().Add<VFXInheritParentStartColor>();
    // An inactive child has to receive the row as well.
    on.GetNode().SetActive(false);

    root.Add<VFXSpriteSheetModifier>().SetRowIndex(2, true);
    root.Add<VFXBaseModuleModifier>().SetStartColor(kInk);
    Wait(kFrame);
    EXPECT_EQ(std::pair(on.row, off.row), std::pair(2, 0));
    EXPECT_EQ(off.startColor, kInk);
}

TEST_F(EffectsTest, TextPopUpsComeStayAndGo)
{
    // Starts after 0.5 seconds and stays for 2. The checks fall at 0.4 seconds, before it shows;
    // at 2.1, at full size; at 2.65, while it is leaving; and at 2.95, when it is gone.
    const Ref scaled = &vfx.InstantiateScaleTextUINotification({}, "5", 0.5F, 2, 2.5F);
    const Ref punched = &vfx.InstantiatePunchOutTextNotification({}, "Record", 0, 2, 0.8F);
    const Ref brief = &vfx.InstantiateScaleTextNotification({}, "Go", 0, 0.1F, 1);
    Wait(0.4F);
    EXPECT_EQ(scaled->LocalScale().x, 0);
    Wait(1.7F);
    EXPECT_FALSE(brief);
    EXPECT_FLOAT_EQ(scaled->LocalScale().x, 2.5F);
    EXPECT_FLOAT_EQ(punched->LocalScale().x, 0.8F);
    Wait(0.55F);
    EXPECT_FALSE(punched);
    EXPECT_TRUE(scaled);
    Wait(0.3F);
    EXPECT_FALSE(scaled);
}

/// The screen's share that a text pop-up covers, around its node at its present scale.
Rect Covered(const Node& popUp)
{
    // TextSize does not include the node's scale, so it is applied here, with the x scale used for
    // both axes.
    const Vec2 half = popUp.Get<TextMesh>().TextSize() * popUp.LocalScale().x / 2.0F;
    return {Vec2(popUp.Position()) - half, Vec2(popUp.Position()) + half};
}

TEST_F(EffectsTest, TextPopUpsStayOnTheScreenAtTheLargestTheyGrowTo)
{
    const Rect screen = CameraView::Interface().Visible();
    struct Case {
        const char* name;
        Vec3 position;
        std::string text;
        bool punched;
        float size;
        /// Whether the whole show is made smaller than asked, to fit.
        bool shrinks;
    };
    // The first three fit at full size once moved inwards. The last is wider than the screen at
    // its peak, so moving it cannot help and it has to shrink.
    const std::array cases{
        Case{"a punch by the right edge", {screen.max.x - 1, 0, 0}, "AMAAAZING!", true, 1, false},
        Case{"a punch in the top left corner", {screen.min.x, screen.max.y, 0}, "HEEELP!", true, 1, false},
        Case{"a growth by the bottom edge", {0, screen.min.y, 0}, "3", false, 2.5F, false},
        Case{"a punch wider than the screen at its peak", {}, "ДАВАЙТЕ ПОПРОБУЕМ ЕЩЁ РАЗ", true, 1, true},
    };
    for (const Case& one : cases) {
        const Ref popUp = one.punched
                              ? &vfx.InstantiatePunchOutTextUINotification(one.position, one.text, 0, 2, one.size)
                              : &vfx.InstantiateScaleTextUINotification(one.position, one.text, 0, 2, one.size);
        float largest = 0;
        // The check runs on every frame for one second, because a pop-up that fits at rest may
        // still reach over the edge at its peak.
        for (int frame = 0; frame < 60; ++frame) {
            engine.RunFrame(kFrame);
            const Rect covered = Covered(*popUp);
            largest = std::max(largest, popUp->LocalScale().x);
            EXPECT_TRUE(covered.min.x >= screen.min.x - 1e-3F && covered.max.x <= screen.max.x + 1e-3F &&
                        covered.min.y >= screen.min.y - 1e-3F && covered.max.y <= screen.max.y + 1e-3F)
                << one.name << " at frame " << frame;
        }
        // A punch overshoots to twice the size asked before it settles; a growth ends at the size
        // asked.
        const float asked = one.punched ? 2 * one.size : one.size;
        if (one.shrinks) {
            EXPECT_LT(largest, asked * 0.9F) << one.name;
            EXPECT_GT(largest, 0) << one.name;
        } else {
            EXPECT_NEAR(largest, asked, asked * 0.05F) << one.name << " grew to the size asked";
        }
        // The pop-up is asked to stay for 2 seconds and would outlive the loop, so it is removed
        // before the next case.
        popUp->Destroy();
    }
}

TEST_F(EffectsTest, CurrenciesStackInOrderAndSkipWhatIsZero)
{
    EXPECT_TRUE(vfx.InstantiateMultiNotification({}, 0, 0, 0, 0, 0, 1).empty());

    // Of the five amounts only 25 and 2 are above zero, so two notifications appear. The racquets,
    // passed second, take the given position, and the other stands 0.6 above it.
    const std::vector<Ref<Node>> stack = vfx.InstantiateMultiNotification({3, 1, 0}, 25, 2, 0, 0, 0, 0.5F);
    ASSERT_EQ(stack.size(), 2);
    const auto& racquet = stack[0]->Get<VFXNotificationIAP>();
    EXPECT_EQ(racquet._Text->text, "2");
    EXPECT_EQ(racquet._ParticleSystem->main.pictures, std::vector{racquet._Racquet});
    EXPECT_EQ(stack[0]->Position(), Vec3(3, 1, 0));
    EXPECT_FLOAT_EQ(stack[1]->Position().y, 1.6F);
    Wait(1.1F);
    EXPECT_FALSE(stack[1]);
}

TEST_F(EffectsTest, TheDarkScreenFadesInAndOut)
{
    auto& screen = vfx.InstantiateParticle(vfx.Special_PartyMode_DarkScreen, {}).Get<SpriteDarkScreen>();
    EXPECT_EQ(screen._Backscreen->color.a, 0);
    screen.FadeScreenIn();
    Wait(0.6F);
    // The fade is over within 0.6 seconds and ends at the opacity set in the template, not at full
    // black.
    EXPECT_FLOAT_EQ(screen._Backscreen->color.a, screen._BackScreenFadedColor.a);
    screen.FadeScreenOut();
    Wait(0.6F);
    EXPECT_EQ(screen._Spotlight->color.a, 0);
}

TEST_F(EffectsTest, GhostsTrailUntilTheyAreSwitchedOff)
{
    Node& ship = Node::Create("Ship");
    ship.Add<SpriteRenderer>();
    auto& trail = ship.Add<SpriteGhostEffect>();
    trail.EnableGhostEffect();
    // Switching on twice must not start a second trail, since one call to switch off has to end
    // it.
    trail.EnableGhostEffect();
    Wait(1);
    EXPECT_NE(Node::Find("Ghost"), nullptr);
    trail.DisableGhostEffect();
    // Ghosts already left behind get this time to vanish.
    Wait(0.3F);
    EXPECT_EQ(Node::Find("Ghost"), nullptr);
}

TEST_F(EffectsTest, AnOutlineReplacesTheChildrenAndFadesByTheSquare)
{
    Node& label = Node::Create("Label");
    // A child from before the outline. It must be removed, or there would be nine children and the
    // indices would shift.
    Node::Create("Old", &label);
    auto& text = label.Add<TextMesh>();
    label.Add<TextOutline>();
    text.text = "Best";
    text.color.a = 0.5F;
    Wait(kFrame);
    ASSERT_EQ(label.Children().size(), 8);
    const auto& right = label.Child(2).Get<TextMesh>();
    EXPECT_EQ(right.text, "Best");
    // The copies take the square of the label's opacity: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(right.color.a, 0.25F);
    EXPECT_EQ(right.sortingOrder, -1);
    // The copy is shifted by 10.8 / 720 = 0.015 units to the right of the label.
    EXPECT_NEAR(right.GetNode().Position().x, 10.8 / 720, 1e-4);
}

} // namespace
} // namespace hk
