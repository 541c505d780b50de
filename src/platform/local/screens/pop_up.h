#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "platform/local/service_screens.h"

#include <deque>
#include <vector>

namespace hk {

class AchievementCard;

/// Slides unlocked achievements in from the screen's edge, one after the other. It takes no input.
///
/// At the top, each card shows in whichever of its places covers least of what the screen shows, the earlier place
/// when two cover as little, and slides in from the left edge: the game's screens keep their counters, titles and
/// buttons along the top, and over a run they are what the player reads as he plays.
class PopUp : public Component {
public:
    void Announce(const AchievementRow& achievement, PopUpPosition position);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Routine ShowWaiting(PopUpPosition position);
    /// Lays the card out where it is to show, and answers where it comes in from, off the screen.
    Vec3 PlaceCard(PopUpPosition position);
    /// The place at the top that covers least of what is drawn under the pop-up.
    const Node& LeastCoveringPlace() const;

    Ref<AchievementCard> card;
    /// Where the card may show at the top, in order of preference: empty widgets of the card's size.
    std::vector<Ref<Node>> places;
    /// At the bottom, from the screen's edge to the card's centre, inwards while it shows and outwards while it hides.
    float inset = 0;
    float slideSeconds = 0;
    float staySeconds = 0;
    std::deque<AchievementRow> waiting;
};

} // namespace hk
