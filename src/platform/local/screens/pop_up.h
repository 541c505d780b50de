#pragma once

#include "engine/scene/component.h"
#include "platform/local/service_screens.h"

#include <deque>

namespace hk {

class AchievementCard;

/// Slides unlocked achievements in from the screen's edge, one after the other. It takes no input.
///
/// At the top it keeps to the left corner: the game's screens have their titles at the top in the middle.
class PopUp : public Component {
public:
    void Announce(const AchievementRow& achievement, PopUpPosition position);

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Routine ShowWaiting(PopUpPosition position);

    Ref<AchievementCard> card;
    /// From the screen's edge to the card's centre, inwards while it shows and outwards while it hides.
    float inset = 0;
    /// From the left edge to the card's centre, at the top.
    float sideInset = 0;
    float slideSeconds = 0;
    float staySeconds = 0;
    std::deque<AchievementRow> waiting;
};

} // namespace hk
