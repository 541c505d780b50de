#pragma once

#include "game/screens/base_view.h"
#include "game/services/social/score_report_manager.h"

namespace hk {

class ButtonBeats;
class DataUserTournamentBehaviour;
class Slider;
class Text;

/// The window of the running tournament: the time left, the next of its milestones, and the first ten of its ranking.
class TournamentView : public BaseView {
public:
    void ClaimReward();
    /// Shows whether the milestone can be claimed.
    void checkCadies();
    void ShowRanking();
    void ShowInfoTournament();

    void CloseView() override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override { setTimer(); }
    void OnDisable() override;

private:
    void setTimer();
    /// Shows the next milestone but for the bar's value; false when there is none left.
    bool getData();
    void SetClaimable(bool claimable);
    Routine getRaking();
    void setUserRanking();
    /// Empties the rows down to their places, and hides the player's own, until a ranking comes in.
    void ClearRanking();

    Ref<Text> titleWindow, daysLeft, subtitleEvent, information, buttonClaim, titleTable, reward1, reward2;
    Ref<Text> candyText, ranking, loader, timerLeft, amountCandies;
    Ref<Node> rankingContent, amountCandiesSlider;
    Ref<Slider> candiesSlider;
    Ref<Button> claimRewardButton, buttonRanking;
    Ref<Node> rewardImage, disableClaimButton, handleSlider, disableRanking;
    Ref<ButtonBeats> giftBeat;
    Ref<Node> window, closeButton;
    Ref<Image> panelWindow, loaderRanking;
    std::array<Ref<DataUserTournamentBehaviour>, ScoreReportManager::kRanksShown> dataUsers;
    Ref<DataUserTournamentBehaviour> userRanking;
};

} // namespace hk
