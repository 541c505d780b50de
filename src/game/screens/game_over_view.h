#pragma once

#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "game/data/profile_names.h"
#include "game/screens/base_view.h"

#include <array>
#include <string>

namespace hk {

class DataUserChallengeMode;
class Text;

/// The results of a run, which are already stored when it opens. It tallies them, celebrates a record, announces a new
/// special, offers the gift, teaches one step a run of what to do next, and leads to a new run or the menu.
///
/// After the final fight it opens up to three times: for the comic, for the ticket, and for the results.
class GameOverView : public BaseView {
public:
    /// The gift screen sets this once the gift has been claimed.
    bool isClaimVideoDunekind = false;
    /// For the reward cards.
    Picture alienCoin;
    Picture goldCoin;

    void OpenView() override;
    void CloseView() override;
    void BackButtonPressed() override;

    void RestartGame();
    void OpenUpgradesView();
    void goToAchievements();
    void Share();
    /// Dismisses the announcement of a new special.
    void TapContinue();
    /// Leaves the screen, behind an interstitial if one is due.
    void CallInterstitial();
    void ContinueLoadingScene();

    /// The tallies, then the gift, then the buttons.
    void OpenViewAnimation();
    /// `position` counts from 1; the fourth and all later finishers share a row.
    void AddCharacterToChallengeBoard(int position, Picture flag, const std::string& name);

    // The gift.

    void OpenDunekind();
    void ShowDunekindViewGO(bool isCalledBeforeGameOver);
    void SetCardValues(int position, const std::string& amount, Picture image, ProfileNames::dunekindGift type);
    void ScaleSuricatasCard();

    // The after-run tutorials.

    /// Picks this run's step.
    void ActivateTutorial();
    bool IsUpgradeTutorialActive() const;
    bool IsLostGameTutorialActive() const;
    void ShowUpgradeTutorial();
    void ShowLostGameTutorial();
    void ShowCenterDialogTutorial();
    void SetLostGameTutorialDone();
    void SelectUpgradesButtonTutorial();
    void ActivateTutorialGoToUpgradesView();
    void SetTutorialDoneOnUpgradesButtonEvent();
    void CloseDunekindCollectedTutorial();

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    using Tutorials = ProfileNames::Tutorials;

    static constexpr int kCards = 4;

    void Leave(bool toMenu);
    void getdataInformation();
    void ShowGiftOrTallies();
    /// Shows the comic or the ticket, if one is due.
    bool ShowEnding();
    void ActivateRateUsNotification();
    void setNotificationSpecial(const std::string& name);
    void ShowSpecialNotification();

    void CelebrateRecord();
    /// Slides the record's banner down when the meerkat under it lands so high that its lettering would rise off the
    /// screen, and aside from the panel when it lands so near that its lettering would run onto the panel, as on a
    /// narrow screen, where the hero and the meerkat lie nearer the middle.
    void KeepBannerInSight(Node& label) const;
    void CelebrateCoins();
    void CountDistance();
    void CountCoins();
    void CountTotals();
    void buttonAnimation(float delay);

    void OfferGift();
    void SetGiftButtonLive(bool isLive);
    void showCards();

    void ContinueCenterDialogTutorial();
    void ShowDunekindCollectedTutorial();

    Routine ShareCoroutine();

    Ref<Node> panelView;
    Ref<Text> titleView, distancetitle, totalTitle, noavailable, videoText;
    Ref<Node> distanceContainer, coinsContainter, streamingObject, totalContainer, CandiesContent;
    Ref<Text> txtDistance, txtCoinsOnSession, multiStreaming, txtTotalCoins, alienCoins, totalCandiesText;
    float valueStreaming = 0;
    Ref<Node> buttonsPlay, buttonUpgrades, shareButton, disableRestartButton, achievements;

    Ref<Node> suricataContainer, suricataButton, disableSuricataButton, shineDunekind;
    /// Holds the gift's place when no gift can ever come, so that the panel is not left with a hole.
    Ref<Node> giftPlaceholder;
    Ref<Node> cardContainer;
    std::array<Ref<Node>, kCards> cardsSuricata;
    std::array<Ref<Image>, kCards> cardsImagenSuricata;
    std::array<Ref<Text>, kCards> cardTextSuricata;
    Ref<Text> notavailableText;

    Ref<Node> notificationSpecialView, notificationObject, initPosition, endPosition;
    Ref<Image> iconSpecial;
    Ref<Text> nameSpecial, descriptionSpecial, continueText;
    Ref<Button> taptoContinueButton;

    Ref<Node> tutorial_centerWindow_pos, tutorial_HomeButton_pos, vfx_Celebration_pos_1, suricata_flag_pos;
    Ref<Text> txtNewRecord;

    Ref<Node> sharePanel, containerShareMessage;
    std::array<Ref<Text>, 4> txtShareMessage;
    Template comicEndGamePrefab;
    Ref<Node> challengeBoard;
    std::array<Ref<DataUserChallengeMode>, 4> dataUserChallengeMode;

    // The run.
    int totalDistance = 0;
    int sessionCoins = 0;
    int sessionAlienCoins = 0;
    int totalCoins = 0;
    int totalCandies = 0;
    float streamingValue = 0;
    int visualDistanceMultiplicator = 10;
    std::string distanceUnit;
    bool isMaxDistanceReached = false;

    // How far the screen has come.
    bool isComicEndGameShown = false;
    bool isTicketShown = false;
    bool unlockNewSpecial = false;
    /// The announcement waits for a tap.
    bool specialNotificationShown = false;
    bool gameOverAnimationFinished = false;
    /// Where leaving leads: the menu, or else a new run.
    bool loadUpgradeScene = false;

    bool enableDunekindButton = false;
    bool showDunekindViewBeforeGameOverView = false;
    bool isVideoAdDunekindWatched = false;
    int numberCards = kCards - 1;

    Tutorials currentTutorial = Tutorials::None;
    int tutorialPhases = 1;
    /// A step was completed here, which spares the player the interstitial.
    bool isTutorialActivated = false;
    Ref<Node> suricataParticles;
};

} // namespace hk
