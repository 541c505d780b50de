#pragma once

namespace hk {

class Node;

/// One frame of the slow drift by which a pickup comes to meet the hero at his height.
void DriftToHeroHeight(Node& node);

} // namespace hk
