#pragma once

#include "game/screens/base_view.h"

#include <array>

namespace hk {

class DailyDayBehaviour;

/// The ladder of seven daily rewards, each earned with a video. Opening the window uses up the day, claimed or not; a
/// missed day costs nothing else, and the ladder never starts over.
class DailyrewardView : public BaseView {
public:
    static constexpr int kDayCount = 7;

    Ref<Button> claimButton;

    /// Asks for the video.
    void claimReward();
    /// The video has been watched.
    void getReward();

    void WindowAnimation(Node& window, Node& closeButton, Image& panel) override;
    void CloseView() override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateDaysClaim();
    void SetClaimable(bool claimable);

    Ref<Node> window, closeButton;
    Ref<Image> panelWindow;
    std::array<Ref<DailyDayBehaviour>, kDayCount> daysReward;
    /// Marks the current day. A sibling of the tiles.
    Ref<Node> shine;
    Ref<Node> disableButton;
};

} // namespace hk
