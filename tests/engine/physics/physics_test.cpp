/*
 * Checks contacts, queries and bodies on one scene: a, a circle at the origin; b, a box 4 by 1 on
 * the Enemy layer; and c, a circle without a Probe, whose contacts show only in the other's lines.
 * Contacts and bodies need frames to run, while queries are asked between frames.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/stage.h"

namespace hk {
namespace {

class Contacts : public Stage {
protected:
    void SetUp() override
    {
        BootScene(R"(
- name: parent
  components: {Probe: }
  children: [{name: a, components: {Probe: {enabled: false}, CircleCollider: {radius: 1}}}]
- {name: b, layer: Enemy, position: [5, 0], scale: [4, 1], components: {Probe: , BoxCollider: }}
- {name: c, position: [-5, 0], components: {CircleCollider: }}
)");
        a = Node::Find("a")->Get<CircleCollider>();
        b = Node::Find("b")->Get<Collider>();
        c = Node::Find("c")->Get<Collider>();
    }

    // Diary hands over only what was noted since it was last read, so an empty result means that
    // nothing new happened, not that nothing touches.
    Lines Step()
    {
        Frames(2);
        return Diary();
    }

    Ref<CircleCollider> a;
    Ref<Collider> b;
    Ref<Collider> c;
};

TEST_F(Contacts, BeginOnceAndAgainOnlyAfterTheColliderWasOffForAStep)
{
    const Lines begun{"a contact", "b contact"};
    // b reaches 2 to either side: at 3.1 its left side is at 1.1, beyond a's radius of 1, and at
    // 2.9 it is at 0.9 and overlaps.
    b->GetNode().SetX(3.1F);
    EXPECT_EQ(Step(), Lines{});
    b->GetNode().SetX(2.9F);
    EXPECT_EQ(Step(), begun);

    a->SetEnabled(false);
    a->SetEnabled(true);
    a->radius = 1.5F;
    a->GetNode().SetParent(nullptr);
    EXPECT_EQ(Step(), Lines{});
    EXPECT_TRUE(a->IsTouching(*b));

    b->SetEnabled(false);
    EXPECT_EQ(Step(), (Lines{"a end", "b end"}));
    b->SetEnabled(true);
    EXPECT_EQ(Step(), begun);
}

TEST_F(Contacts, APairThatAnEarlierHandlerSwitchedOffIsDropped)
{
    // a meets b and c in the same step. The pair with b is told first, and this handler switches c
    // off before the other pair has its turn.
    a->GetNode().Get<Probe>().on["contact"] = [&] { c->SetEnabled(false); };
    b->GetNode().SetX(2.9F);
    c->GetNode().SetX(-1);
    EXPECT_EQ(Step(), (Lines{"a contact", "b contact"}));
    a->GetNode().Get<Probe>().on.clear();
    c->SetEnabled(true);
    EXPECT_EQ(Step(), Lines{"a contact"});
}

TEST_F(Contacts, QueriesUseCurrentPositionsAndSkipWhatIsOff)
{
    b->GetNode().SetPosition({0, -3, 0});
    EXPECT_EQ(Physics::OverlapBox({0, -2}, {1, 3}), (std::vector<Collider*>{a.Get(), b.Get()}));
    // The top of b is at -2.5. The layer keeps a out of it, though the ray starts inside a.
    EXPECT_NEAR(Physics::Raycast({}, {0, -1}, 3, "Enemy").value().distance, 2.5, 1e-4);
    EXPECT_FALSE(Physics::Raycast({}, {0, -1}, 2, "Enemy"));
    EXPECT_EQ(Physics::Raycast({0, -3}, {0, -1}, 0.1F).value().collider, b.Get());

    b->SetEnabled(false);
    b->GetNode().SetX(1);
    EXPECT_TRUE(Physics::OverlapCircle({0, -3}, 1).empty());
    EXPECT_EQ(b->GetBounds().Max().x, 3);
}

TEST_F(Contacts, BodiesFallAndAreDrawnAtAnEvenPace)
{
    a->GetNode().Add<Body>().gravityScale = 2;
    auto& glider = c->GetNode().Add<Body>();
    glider.kind = Body::Kind::Kinematic;
    glider.velocity = {0, 6};
    Frames(2);
    for (int frame = 0; frame < 58; ++frame) {
        const float before = c->GetNode().DrawnPosition().y;
        Frames();
        EXPECT_NEAR(c->GetNode().DrawnPosition().y - before, 0.1, 1e-3);
    }
    // The 60 frames make one second, in which a doubled gravity moves a body by half of 2 *
    // kGravity.
    EXPECT_NEAR(a->GetNode().Position().y, kGravity, 0.25);
}

TEST_F(Contacts, ABodyLiftedOutOfWhatItHitIsDrawnAlongItsRealPath)
{
    // Whatever phase of the frame the landing falls on, the body is never drawn rising.
    for (const float height : {3.0F, 3.1F, 3.2F, 3.3F, 3.4F, 3.5F}) {
        SCOPED_TRACE(height);
        c->GetNode().SetPosition({5, height, 0});
        auto& body = c->GetNode().Add<Body>();
        body.kind = Body::Kind::Kinematic;
        body.velocity = {0, -30};
        b->GetNode().Get<Probe>().on["contact"] = [&] {
            // The box's top is at 0.5 and the circle's radius is 0.5, so it rests at 1.
            c->GetNode().SetY(1);
            body.velocity = {};
        };
        float drawn = c->GetNode().DrawnPosition().y;
        for (int frame = 0; frame < 20; ++frame) {
            Frames();
            EXPECT_LE(c->GetNode().DrawnPosition().y, drawn + 1e-4F) << "frame " << frame;
            drawn = c->GetNode().DrawnPosition().y;
        }
        EXPECT_EQ(drawn, 1);
        body.Remove();
        Frames();
        Diary();
    }
}

} // namespace
} // namespace hk
