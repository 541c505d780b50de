#pragma once

#include "engine/tween/tween.h"
#include "game/data/csv_reader.h"
#include "game/data/profile_names.h"
#include "game/screens/base_view.h"

#include <array>
#include <vector>

namespace hk {

class ButtonBeats;
class Rig;
class SpecialsBehaviour;
class StatsBehaviour;
class Text;
class Toggle;
class UpdatesBehaviour;

/// The menu's home screen, which every window returns to: the hero on his pedestal, the two tabs of upgrades, the
/// tournament banner, the ways into the windows, and Play. Whenever it is shown it works out where the menu's
/// tutorial points next.
class DefaultView : public BaseView {
public:
    Ref<Node> idleGenerator;
    /// The catalogue that the upgrade buttons and the card read.
    std::vector<DataUpgrades> upgradesInformation;

    void ReaderData();
    void PlayGame();
    void BackButtonPressed() override;

    // The ways into the windows.
    void OpenParachute(Button& btn);
    void OpenSkin(Button& btn);
    void OpenPlatformView(Button& btn);
    void OpenStoreLiteView(Button& btn);
    void openGiftView(Button& btn);
    void OpenTournament();

    // The hero.
    void SetSkin();
    void UpdateSkin(bool isUpdate);
    void UpdateSkinDovrik();
    void UpgradeStat();

    // The gift's badge and the tournament's banner.
    void ShowNotificationGift();
    /// Hides the badge until the gift video is ready again.
    void HideNotificationGift();
    void HidePlaceHolderTournament();
    void ShowTournamentResume();
    /// After a claim: the badge stays only if what is left already reaches the next milestone.
    void HideNotificationTournament();

    // The tabs.
    void ShowPlayerView();
    void ShowSpecialView();
    /// Selects the first stat; with `isDefault`, without sound or animation.
    void DefaultState(bool isDefault);
    void DefaultSpecial();
    void DiselectButtons(bool isStat);
    void unlockStatAction(ProfileNames::stats idstat);
    /// Brings every upgrade button and both tabs' badges up to date with the profile.
    void refreshNotifications();
    /// Prices the card anew, for coins or a discount that came from elsewhere.
    void RefreshCard();
    void UpdateNotificationStats();
    void UpdateNotificationSpecials();
    /// A running balance: an affordable upgrade adds one, and any other takes one away.
    void CountStatforUpdate(bool isactive);
    void CountSpecialforUpdate(bool isactive);
    void ActiveNotificationsPlayerSpecials();

    // The tutorial.
    /// Shows the first rung of the ladder whose turn it is. False when there is none.
    bool setTutorials();
    void ActivateTutorial(const Node& anchor, ProfileNames::handPostion handPosition);
    void ActivePanelTutorial();
    void DisableTutorial();
    void ActivePlayTutorial();
    void ActiveUpgradeTutorial();
    /// `element` has a canvas of its own; menu.h names the orders.
    void ChangeOrdeInLayer(Node& element, int layer);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;

private:
    Routine GameLoadRoutine();
    Routine CheckNotificationGift();
    void SetGiftBadge(bool shown);
    void CheckRateUs();

    void EnableTournament();
    void CheckFinalStanding();
    void SetTorunamentData();
    void openDailyReward();

    Tween SwitchTab(Toggle& tab, Node& container, Toggle& otherTab, Node& otherContainer);

    static bool IsGiftLessonDue();
    /// A lesson leads to the first level of an upgrade, which must still be for sale.
    bool IsFirstLevelForSale(StoredName id) const;
    void MarkPlaySteps();
    void PointAtSpeed();
    void PointAtAddBooster();
    void PointAtSpecials();
    void PointAtGift();
    void HintAtMoneySpecial();
    void RevealIdleGenerator();

    Ref<Text> PlayerText, specialText, idleLock, loadingText;
    Ref<Toggle> playerToogle, specialToogle;
    Ref<Node> notificationPlayer, notificationSpecials;
    Ref<Rig> dovrik;
    Ref<Node> playerContainer, specialContainer;
    std::array<Ref<StatsBehaviour>, 6> stats;
    std::array<Ref<SpecialsBehaviour>, 8> specials;
    Ref<UpdatesBehaviour> cardInformation;
    /// The loading panel.
    Ref<Node> cargaPanel;
    Ref<Node> tutorialPanel;
    Ref<Node> upgradeTutorialPosition, addBoosterPosition, giftPosition, playPosition, speedPosition, moneyPosition,
        specialPosition, idlePosition;
    Ref<Node> playButton, speedButton, giftButton, specialButton, moneyButton;
    Ref<Node> placeHolderGenerator;
    Ref<Image> shine;
    Ref<Node> notificationGift;
    Ref<ButtonBeats> giftBeat;
    Ref<Node> placeHolderTournament, tournamentData;
    Ref<Text> candiesCount, daysTournament, positionText, position;
    Ref<Node> notificationTournament;

    RoutineHandle giftCheck;
    int numberStatsActive = 0;
    int numberSpecialActive = 0;
};

} // namespace hk
