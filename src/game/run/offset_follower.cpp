/*
 * Eases its node toward the target's drawn position frame by frame, with the spring's speed
 * carried over in _CurrentVelocity.
 */
#include "game/run/offset_follower.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(OffsetFollower);

void OffsetFollower::Describe(Fields& fields)
{
    HK_FIELDS(fields, TargetPosition, _SmoothTime, _MaxSpeed, _CanFollow);
}

void OffsetFollower::SetTarget(Node& target, bool canFollow)
{
    TargetPosition = target;
    _CanFollow = canFollow;
}

void OffsetFollower::OnFrame()
{
    // Once the target is gone this stays false, until SetTarget starts the chase again.
    _CanFollow = _CanFollow && TargetPosition;
    if (_CanFollow) {
        Node& node = GetNode();
        node.SetPosition(SmoothDamp(node.Position(), TargetPosition->DrawnPosition(), _CurrentVelocity, _SmoothTime,
                                    _MaxSpeed, Time::Delta()));
    }
}

} // namespace hk
