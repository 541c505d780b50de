#pragma once

#include "game/run/collectables/scrolling_pickup.h"

namespace hk {

/// The pickup that starts party mode. It drifts towards the hero's height as it comes.
class PartyObject : public ScrollingPickup {
public:
    void ObjectCollected();

private:
    void Movement() override;
    void OnTouched() override { ObjectCollected(); }
    void FollowCharacter();
};

} // namespace hk
