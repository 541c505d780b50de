// The small motions that the screens have in common.
#pragma once

#include "engine/tween/tween.h"

namespace hk {

class Text;

/// Scales a node to 1 with a little wind-up and overshoot.
Tween PopIn(Node& node, float duration, float delay = 0);
/// Stops a node's tweens and scales it to 0, ready to pop in again.
void HideAtOnce(Node& node);
/// How much of a punch of the scale, added to a node's present scale at its peak, keeps all that it draws on the
/// interface inside the screen: `punch`, or less for a node near an edge. A shrinking (negative) punch is kept.
float PunchThatFits(const Node& node, float punch);
/// Punches the scale on every axis, no further than keeps the node inside the screen. A punch that is still running is
/// undone first, so that quick repeats cannot leave the node at another size.
Tween PunchAndRewind(Node& node, float punch, float duration, int vibrato = 10);
/// Counts a label up from 0.
Tween CountUp(Text& label, int to, float duration);
/// One tick of a countdown: the label shrinks away and comes back with the new number.
void FlipNumber(Text& label, int number);

} // namespace hk
