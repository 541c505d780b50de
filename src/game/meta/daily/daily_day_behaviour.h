#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace hk {

class Image;
class Text;

/// One day's tile in the daily reward's window, which also grants that day's reward. A `day` counts from 0.
class DailyDayBehaviour : public Component {
public:
    /// Shows the amount. The discount's tile also shows its upgrade, which is picked at the first call and then kept.
    void SetData();
    void ShowLockImage(bool locked);
    /// Takes the look of a day that has been claimed.
    void ClaimReward();
    /// Turns the tile over, and then grants the reward.
    void AnimationClaim(int day);
    /// Grants the reward and closes the window.
    void setDataDaily(int day);

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<Image> Background, Light, Line, rewardIcon;
    Ref<Text> amountReward, dayReward;
    Ref<Node> rewardContent, Check;
    /// The part of the tile that turns.
    Ref<Node> containerData;
    std::vector<Ref<Node>> lockImage;
    Color backColorCheck, LightColorCheck;
    /// As the player counts, from 1.
    int numberDay = 1;
};

} // namespace hk
