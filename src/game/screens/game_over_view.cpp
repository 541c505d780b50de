/*
 * Decides what the results screen shows each time it opens, and closes it again. OpenView first
 * lets getdataInformation copy the run's figures and set the flags for tutorial, new special and
 * gift; then it starts the first stage that applies, in the order tutorial, announcement, gift,
 * tallies. An ending after the final fight takes the whole opening for itself, and the figures
 * wait for a later one. The announcement leads on to the gift or the tallies once it has been
 * dismissed, and CloseView shrinks the parts before the panel folds.
 */
#include "game/screens/game_over_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/bots/data_user_challenge_mode.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"

namespace hk {
namespace {
constexpr float kAnnouncementSlideTime = 0.2F;
}

HK_COMPONENT(GameOverView);

void GameOverView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, panelView, titleView, distancetitle, totalTitle, distanceContainer, txtDistance, coinsContainter,
              txtCoinsOnSession, streamingObject, multiStreaming, valueStreaming, totalContainer, txtTotalCoins,
              alienCoins, CandiesContent, totalCandiesText, buttonsPlay, buttonUpgrades, shareButton,
              disableRestartButton, achievements);
    HK_FIELDS(fields, suricataContainer, suricataButton, disableSuricataButton, shineDunekind, noavailable, videoText,
              cardContainer, cardsSuricata, cardsImagenSuricata, cardTextSuricata, notavailableText, alienCoin,
              goldCoin);
    HK_FIELDS(fields, notificationSpecialView, notificationObject, initPosition, endPosition, iconSpecial, nameSpecial,
              descriptionSpecial, taptoContinueButton, continueText);
    HK_FIELDS(fields, tutorial_centerWindow_pos, tutorial_HomeButton_pos, vfx_Celebration_pos_1, txtNewRecord,
              suricata_flag_pos, sharePanel, containerShareMessage, txtShareMessage, comicEndGamePrefab, challengeBoard,
              dataUserChallengeMode);
    HK_ACTIONS(fields, RestartGame, OpenUpgradesView, OpenDunekind, goToAchievements, Share, TapContinue);
}

void GameOverView::OnEnable()
{
    Localize({{titleView, "TI_Score"},
              {distancetitle, "IG_TE_Distance"},
              {totalTitle, "IG_TE_Total"},
              {continueText, "TE_TapContinue"},
              {noavailable, "IG_TE_NotAvailable"},
              {videoText, "BU_WatchVideo"}});
    distanceUnit = InGameText("IG_TE_MetersYards");
    // The keys count from 1, so index 1 reads TE_ShareEndGame2, the line whose slot ShareCoroutine
    // later fills with the record.
    for (std::size_t line = 0; line < txtShareMessage.size(); ++line) {
        txtShareMessage[line]->text = InGameText(fmt::format("TE_ShareEndGame{}", line + 1));
    }
    for (const Ref<Node>& button : {suricataButton, achievements, shareButton}) {
        button->SetActive(Game().allowDataCollection);
    }
    CandiesContent->SetActive(Tuning().isTournamentEventActive);
}

void GameOverView::OpenView()
{
    BaseView::OpenView();
    getdataInformation();
    // getdataInformation clears both flags when no ending is due, so one that is still set here
    // means that the comic or the ticket has taken this opening.
    if (isComicEndGameShown || isTicketShown) {
        return;
    }
    if (IsUpgradeTutorialActive()) {
        ShowUpgradeTutorial();
    } else if (IsLostGameTutorialActive()) {
        ShowLostGameTutorial();
    } else if (unlockNewSpecial) {
        ShowSpecialNotification();
    } else {
        ShowGiftOrTallies();
    }
}

void GameOverView::ShowGiftOrTallies()
{
    if (showDunekindViewBeforeGameOverView) {
        ShowDunekindViewGO(/*isCalledBeforeGameOver=*/true);
    } else {
        OpenViewAnimation();
    }
}

bool GameOverView::ShowEnding()
{
    // The two flags carry the sequence from one opening to the next. With the boss defeated and
    // Tobbin rescued, the first opening shows the comic, the second the ticket, and the third
    // finds both flags set and answers false, which lets the results through.
    if (!Level().isFinalStageBossFight) {
        return false;
    }
    if (DataBase::IsBossDefeated() && !isComicEndGameShown) {
        comicEndGamePrefab.Instantiate();
        isComicEndGameShown = true;
        return true;
    }
    if (DataBase::isTobbinRescued() && !isTicketShown) {
        Ui().openTicket();
        GetNode().SetActive(false);
        isTicketShown = true;
        return true;
    }
    return false;
}

void GameOverView::getdataInformation()
{
    LevelManager& level = Level();
    if (level.isCameraBoosterUsed) {
        Ui().HideRecordingView();
    }
    if (ShowEnding()) {
        return;
    }
    // Cleared only once no ending is left to show; clearing them earlier would bring the comic
    // back at each opening.
    isComicEndGameShown = false;
    isTicketShown = false;

    // A distance of 123 is shown as 1230, as the multiplier is 10. The record in the shared
    // picture is scaled the same way, so the two can be compared.
    totalDistance = SaturatingMultiply(ToInt(level.GetCharacterDistance()), visualDistanceMultiplicator);
    sessionCoins = level.normalCoins;
    streamingValue = Tuning().cameraBoosterCoinsMulti;
    multiStreaming->text = fmt::format("{}", streamingValue);
    sessionAlienCoins = level.alienCoins;
    totalCoins = level.normalCoinsMultiplication;
    totalCandies = level.candiesCounter;

    if (!level.GetEnemiesToUnlock().empty()) {
        // With several specials unlocked in one run, just the last in the list is announced.
        const std::string& special = level.GetEnemiesToUnlock().back();
        setNotificationSpecial(special);
        log::Note("{} unlocked", special);
        unlockNewSpecial = true;
    }
    // Has to run before currentTutorial is read below, because it picks this run's step.
    ActivateTutorial();

    const bool isTeaching = currentTutorial != Tutorials::None;
    // Compares the best distance held by the level with the one in the database: 500 against 620
    // is a record, 500 against 500 is not. The suricata flag must be set as well.
    isMaxDistanceReached =
        level.maxDistanceStored < static_cast<float>(DataBase::GetMaxDistance()) && Spawns().suricataFlag;
    // A record earns one gift even when no dunekind was hit, but not while a tutorial step is due.
    if (isMaxDistanceReached && level.dunekindsHitCounter == 0 && !isTeaching) {
        level.dunekindsHitCounter = 1;
    }
    if (level.dunekindsHitCounter > 0 || Game().force_Dunekind_Game_Over) {
        // During a tutorial the gift button stays off, except in the step that teaches the gift
        // itself, and the gift screen does not come ahead of the tallies.
        enableDunekindButton = !isTeaching || currentTutorial == Tutorials::Notif_Dunekind_Collected;
        showDunekindViewBeforeGameOverView = !isTeaching;
    }

    // Reads isMaxDistanceReached, so it has to follow the comparison above.
    ActivateRateUsNotification();
    if (level.isChallengeModeEnable) {
        challengeBoard->SetActive(true);
    }
}

void GameOverView::setNotificationSpecial(const std::string& name)
{
    iconSpecial->picture = Picture::Find("Upgrades/IconUpgrades/Icon" + name);
    Localize({{nameSpecial, "SP_NA_" + name}, {descriptionSpecial, "SP_DE_" + name}});
}

void GameOverView::ShowSpecialNotification()
{
    notificationSpecialView->SetActive(true);
    tween::Move(*notificationObject, initPosition->Position(), kAnnouncementSlideTime)
        .SetDelay(0.1F)
        .SetEase(Ease::OutBack)
        .OnComplete(this, [this] {
            // Taps count from here on, when the announcement has finished sliding in.
            taptoContinueButton->interactable = true;
            continueText->GetNode().SetActive(true);
            specialNotificationShown = true;
        });
}

void GameOverView::TapContinue()
{
    // Taking the flag down at once lets a single tap through: one that comes before the slide in
    // has ended, or during the slide out, finds it false and does nothing.
    if (!std::exchange(specialNotificationShown, false)) {
        return;
    }
    tween::Move(*notificationObject, endPosition->Position(), kAnnouncementSlideTime)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this] {
            taptoContinueButton->interactable = false;
            continueText->GetNode().SetActive(false);
            notificationSpecialView->SetActive(false);
            ShowGiftOrTallies();
            unlockNewSpecial = false;
        });
}

void GameOverView::BackButtonPressed()
{
    // While a special is pending, back acts as the tap on its announcement, with the same limits.
    // Otherwise it leaves for the menu, but not before the closing flag of the animation is set.
    if (unlockNewSpecial) {
        TapContinue();
    } else if (gameOverAnimationFinished) {
        OpenUpgradesView();
    }
}

void GameOverView::CloseView()
{
    constexpr float kFoldTime = 0.15F;
    const std::array<Ref<Node>, 7> parts{shareButton,     buttonsPlay,       suricataContainer,        totalContainer,
                                         coinsContainter, distanceContainer, Ref(titleView->GetNode())};
    // The screen stays on until its panel has folded away.
    const auto end = [this, parts] {
        // Puts the parts and the panel in their folded state outright, whatever their tweens have
        // reached.
        for (const Ref<Node>& part : parts) {
            HideAtOnce(*part);
        }
        tween::Kill(*panelView);
        panelView->SetLocalScale({0, 1, 1});
        BaseView::CloseView();
    };
    if (!BeginClose(end)) {
        return;
    }
    txtDistance->text = "-- m.";
    for (const Ref<Text>& amount : {txtCoinsOnSession, txtTotalCoins, alienCoins}) {
        amount->text = "---";
    }
    for (const Ref<Node>& part : parts) {
        tween::Scale(*part, 0, kFoldTime).SetEase(Ease::InBack);
    }
    // The parts are gone after 0.15, and the panel folds from 0.2 to 0.35, so it does not close
    // over parts that still show.
    tween::ScaleX(*panelView, 0, kFoldTime).SetDelay(0.2F).SetEase(Ease::InQuint).OnComplete(this, [this] {
        FinishClose();
    });
}

void GameOverView::AddCharacterToChallengeBoard(int position, Picture flag, const std::string& name)
{
    const int rows = static_cast<int>(dataUserChallengeMode.size());
    // With four rows, position 6 lands in the last row, index 3, and position 0 in the first.
    // SetData is still given the position as it came, not the clamped one.
    dataUserChallengeMode[Clamp(position, 1, rows) - 1]->SetData(position, flag, name);
}

} // namespace hk
