// What the menu's screens have in common. The accessors throw in any other scene.
#pragma once

#include "game/data/profile_names.h"

namespace hk {

class DefaultView;
class HeaderBehaviour;
class Image;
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

/// The tutorial has got past `after`, but not past `step`.
bool IsStepDue(ProfileNames::Tutorials after, ProfileNames::Tutorials step);
/// Gives the player the coins for a purchase that the tutorial forces.
void GrantLessonCoins(int amount);
/// Opens the tutorial overlay with the hand alone, on `anchor`. The game goes on behind it.
void PointHandAt(const Node& anchor, ProfileNames::handPostion handPosition);

/// The flash of something being unlocked: `shine` turns white and clears again, and then `lock` is hidden.
void FlashWhite(Image& shine, float delay, Node& lock);

} // namespace hk
