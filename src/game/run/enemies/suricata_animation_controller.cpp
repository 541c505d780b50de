/*
 * Turns a meerkat's animation state into a clip, a loop flag and a speed from one table, and
 * passes drawing-order changes on to the rig. The table is indexed by the enum's value, so the two
 * must keep the same order and length.
 */
#include "game/run/enemies/suricata_animation_controller.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"

namespace hk {
namespace {

struct Pose {
    std::string_view clip;
    bool loop = true;
    float timeScale = 1;
};

/// In the order of `AnimationState`.
constexpr std::array<Pose, 5> kPoses{
    {{"Idle_01"}, {"Idle_Flag"}, {"InGame_Hit", false, 1.5F}, {"InGame_idle"}, {"InGame_lose"}}};

} // namespace

HK_COMPONENT(SuricataAnimationController);

void SuricataAnimationController::Describe(Fields& fields)
{
    HK_FIELDS(fields, skeletonAnimation, pivot_gift, pivot_balloon);
}

TrackEntry* SuricataAnimationController::SetAnimationState(AnimationState animationState, bool queuesAnimation,
                                                           float delayQueuesAnimation)
{
    const auto index = static_cast<std::size_t>(animationState);
    // A negative value becomes a huge index in the cast, so this one test catches both ends.
    if (index >= kPoses.size()) {
        return nullptr;
    }
    const Pose& pose = kPoses[index];
    TrackEntry& entry = queuesAnimation ? skeletonAnimation->Queue(pose.clip, pose.loop, delayQueuesAnimation)
                                        : skeletonAnimation->Play(pose.clip, pose.loop);
    // Set on this entry alone: at 1.5 a clip of 0.6 seconds is over in 0.4.
    entry.timeScale = pose.timeScale;
    return &entry;
}

void SuricataAnimationController::ChangeLayer(SortingLayer layer)
{
    skeletonAnimation->sortingLayer = layer;
}

void SuricataAnimationController::ChangeSortingOrder(int sortingOrder)
{
    skeletonAnimation->sortingOrder = sortingOrder;
}

} // namespace hk
