// What the menu's screens have in common. The accessors throw in any other scene.
#pragma once

#include "game/data/profile_names.h"

namespace hk {

class DefaultView;
class HeaderBehaviour;
class Node;

DefaultView& Home();
HeaderBehaviour& TopBar();

/// The sorting orders of what the menu's tutorial lifts over its dimming panel.
namespace menu_order {
constexpr int kHome = 1;
constexpr int kAboveHome = 2;
constexpr int kWindowCard = 11;
constexpr int kRaised = 12;
} // namespace menu_order

/// These two take a node with a canvas of its own.
void SetMenuOrder(Node& element, int order);
bool IsRaised(const Node& element);

/// Opens the tutorial overlay with the hand alone, on `anchor`. The game goes on behind it.
void PointHandAt(const Node& anchor, ProfileNames::handPostion handPosition);

} // namespace hk
