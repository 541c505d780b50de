/*
 * Checks how objects travel with the level and how a pool hands out its copies. A mover's pace is
 * measured by stepping the game one frame, so each measurement also moves the world on.
 * Deactivation links the two subjects: it ends a pooled mover's trip and makes a pool's copy free
 * again.
 */
#include "game/run/scrolling/moving_object.h"
#include "game/run/scrolling/simple_object_pooler.h"
#include "scenarios/arena.h"

namespace hk {
namespace {

class Scrolling : public Arena {
protected:
    float PaceOf(const MovingObject& mover)
    {
        const float before = mover.GetNode().Position().x;
        Play().Step();
        return (mover.GetNode().Position().x - before) * static_cast<float>(options.fps);
    }
};

TEST_F(Scrolling, PaceIsAShareOfTheClampedLevelSpeed)
{
    auto& mover = Place<MovingObject>("enemies/flyer", {15, 8, 0});
    mover.speed = 5;
    Level().maximumSpeed = 100;
    // At speed 5 the share is half, so 20 gives 10. The level speed counts as at least 9 and at
    // most 50 here: 5 gives 4.5 and 80 gives 25.
    for (const auto& [levelSpeed, pace] : {std::pair{20.0F, -10.0F}, {5.0F, -4.5F}, {80.0F, -25.0F}}) {
        Level().currentSpeed = levelSpeed;
        EXPECT_NEAR(PaceOf(mover), pace, 0.01) << "at " << levelSpeed;
    }
    mover.useLevelSpeed = false;
    EXPECT_NEAR(PaceOf(mover), -5, 0.01);
}

TEST_F(Scrolling, LeavingTheLevelPoolsOrDestroys)
{
    const Ref<MovingObject> pooled = Place<MovingObject>("enemies/flyer", {-19, 8, 0});
    const Ref<MovingObject> destroyed = Place<MovingObject>("enemies/gift_meerkat", {-19, 8, 0});
    const MovingObject& arriving = Place<MovingObject>("enemies/flyer", {30, 8, 0});
    Play().Wait(1);
    EXPECT_FALSE(pooled->GetNode().IsActive());
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(arriving.GetNode().IsActive());
}

TEST_F(Scrolling, AnObjectIsSentOutOncePerActivationAndTheRacquetTurnsItBack)
{
    auto& mover = Place<MovingObject>("enemies/flyer", {0, 8, 0});
    mover.MoveObjectOutScene({1, 0, 0});
    EXPECT_GT(PaceOf(mover), 0);
    Level().OnRaquetUsed.Fire();
    // Has no effect, as the object was already sent out in this activation.
    mover.MoveObjectOutScene({1, 0, 0});
    EXPECT_LT(PaceOf(mover), 0);

    mover.Pool();
    mover.GetNode().SetActive(true);
    mover.MoveObjectOutScene({1, 0, 0});
    EXPECT_GT(PaceOf(mover), 0);
}

TEST_F(Scrolling, APoolReusesItsCopiesAndGrowsOnlyIfItMay)
{
    Node& node = Node::Create("Pool");
    // Inactive until its fields are set, so that the pool does not start up without them.
    node.SetActive(false);
    auto& pool = node.Add<SimpleObjectPooler>();
    pool.objectToPool = Template::Find("enemies/flyer");
    pool.PoolSize = 2;
    pool.PoolCanExpand = false;
    node.SetActive(true);

    Node* first = pool.TakeFreeCopy();
    first->SetActive(true);
    pool.TakeFreeCopy()->SetActive(true);
    EXPECT_EQ(pool.TakeFreeCopy(), nullptr);
    pool.PoolCanExpand = true;
    EXPECT_EQ(pool.TakeFreeCopy()->name, "Enemy_Flyer-2");
    first->SetActive(false);
    // The copy taken just before was never activated, so it is free too; the earlier one is
    // preferred.
    EXPECT_EQ(pool.TakeFreeCopy(), first);
}

} // namespace
} // namespace hk
