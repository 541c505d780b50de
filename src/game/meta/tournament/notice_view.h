#pragma once

#include "engine/core/color.h"
#include "game/screens/base_view.h"

#include <array>

namespace hk {

class Text;

/// The tournament's notice: it invites the player while the event runs, and afterwards pays the prize for his rank.
class NoticeView : public BaseView {
public:
    void startTournament();
    void ClaimTournament();

    void CloseView() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void SetGiftTournament();

    Ref<Text> titleView, information, restTimeText, startButton, claimButton, rewardText, positionUser;
    Ref<Node> window, closeButton, startCButton, claimRewards;
    Ref<Image> panelWindow, cupImage;
    Ref<Node> rewards, timer, giftsContent;
    /// Alien coins, racquets, cameras, smashes.
    std::array<Ref<Text>, 4> amounts;
    std::array<Ref<Node>, 4> gifts;
    /// From the best tier down.
    std::array<Color, 5> cupColors;
};

} // namespace hk
