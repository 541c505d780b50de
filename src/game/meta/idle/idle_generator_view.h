#pragma once

#include "game/screens/base_view.h"
#include "game/services/ads/ad_manager.h"

namespace hk {

class Text;

/// The coin generator's window. While a fill runs, its first page sells a speed-up for a video and the fill's end for
/// alien coins; once it is full, its second pays it out, or twice that for a video. The tutorial's fill is free.
class IdleGEneratorView : public BaseView {
public:
    /// Chooses the claim page, or else the speed-up page.
    void setInformation(bool isclaim);
    /// Shows the buttons that the player's consent, the tutorial and this fill's speed-up allow.
    void ShowOffers();

    // These three ask for a video.
    void reduceTime();
    void CompleteClaim();
    void showVideoDuplicateReward();

    void buyForComplete();
    void freeClaim();
    /// Pays out, once for each opening of the window, and leaves.
    void claim(bool isFree);
    void DuplicateReward();

    void CloseView() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override { Localization(); }
    void OnDisable() override;

private:
    void Localization();
    void ActiveTutorial();
    void RequestVideo(AdManager::videoPlacement placement);

    Ref<Text> titleAccelerate, descriptionAcelerate, descriptionReduceTime, actionbuttonReduceTime,
        descriptionCompleteNow, costComplete, addPercent, totalAmountAcelerate;
    Ref<Text> titleReward, descriptionReward1, descriptionReward2, buttonDuplicate, buttonClaim, totalAmountClaim;
    Ref<Text> buttonFree;
    Ref<Button> doublerewarButton, reduceTimeButton, claimVideoButton, claimButton;
    /// The two pages.
    Ref<Node> acelerar, claimObject;
    Ref<Node> window, closeButton, buyCompleteButton;
    Ref<Image> panelWindow;
    Ref<Node> freeButton, freePosition, panelTutorial;
    /// Ending a fill early costs this many alien coins, and multiplies what it pays.
    int costToComplete = 59;
    float percentToAdd = 1.1F;

    /// What the next claim pays.
    int totalCoins = 0;
    bool isPaid = false;
    /// The claim page is shown.
    bool completeGenerator = false;
    bool isOpenStore = false;
};

} // namespace hk
