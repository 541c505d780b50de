#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace hk {

class Rig;
struct TrackEntry;

/// The poses and the drawing order of a meerkat.
class SuricataAnimationController : public Component {
public:
    enum class AnimationState { Idle, Idle_Flag, InGame_Hit, InGame_Follow_Dovrik, InGame_Gameover };

    Ref<Rig> skeletonAnimation;
    /// Where the gift and the balloon burst.
    Ref<Node> pivot_gift;
    Ref<Node> pivot_balloon;

    /// Null for a value that is no state.
    TrackEntry* SetAnimationState(AnimationState animationState, bool queuesAnimation = false,
                                  float delayQueuesAnimation = 0);
    void ChangeLayer(SortingLayer layer);
    void ChangeSortingOrder(int sortingOrder);

    void Describe(Fields& fields) override;
};

} // namespace hk
