// The results screen's tutorials: at most one step a run, as a dialogue before the tallies, a pointer after them, or
// both.
#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/level_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

using enum ProfileNames::Tutorials;

constexpr Vec3 kGiftHandOffset{-210, 0, 0};

void PointAt(const Node& anchor, DataBase::handPostion from, Vec3 offset, Node& button)
{
    tutorialInGame& overlay = *Ui().normalTutorial;
    overlay.SetDataTutorial("Simple", &anchor, from, DataBase::handAnimation::pointer, offset,
                            /*activateBackPanel=*/true, nullptr);
    Ui().OpenTutorial(overlay, /*pauseGameplay=*/false, /*stopSFX=*/false);
    Ui().MoveObjectFrontTutorial(button);
}

/// The steps that close the runs which the mandatory tutorials make the player play.
bool EndsForcedRun(ProfileNames::Tutorials step)
{
    return step == FirstUpg_Description || step == SecondUpg_Description || step == Notif_Booster_SmashReady ||
           step == Notif_Special_Upgrade;
}

} // namespace

void GameOverView::ActivateTutorial()
{
    struct Rung {
        Tutorials step;
        /// The rung is climbed once this is done.
        Tutorials goal;
        bool applies;
    };
    const int world = Level().level;
    const TypeNPCDie death = Hero().GetCharacterTypeDie();
    const auto ladder = std::to_array<Rung>({
        {FirstUpg_Description, FirstUpg_Description, true},
        {SecondUpg_Description, SecondUpg_Description, true},
        {Notif_Booster_SmashReady, Notif_Booster_SmashReady, true},
        {Notif_Special_Upgrade, Notif_Special_Upgrade, true},
        {Notif_Dunekind_Collected, Notif_Dunekind_Collected, Level().dunekindsHitCounter >= 1},
        {LostGame1, Notif_Booster_RaquetReady, world == 1 && death == TypeNPCDie::OnPortal},
        {LostGame2, Notif_Booster_CameraReady, world == 1 && death == TypeNPCDie::IntoWorldPortal},
        {Notif_Idle_Generator, Notif_Idle_Generator, world == 2 && DataBase::GetWorldDeathsCounter(2) >= 1},
        {LostGame3, LostGame3, world == 2 && death == TypeNPCDie::OnGround && Hero().npcDiedBySharpTeethEnemy},
        {LostGame4, LostGame4, world == 1 && death == TypeNPCDie::OnGround},
    });
    for (const Rung& rung : ladder) {
        if (rung.applies && !DataBase::IsTutorialDone(rung.goal)) {
            currentTutorial = rung.step;
            return;
        }
    }
}

bool GameOverView::IsUpgradeTutorialActive() const
{
    return currentTutorial == FirstUpg_Description || currentTutorial == SecondUpg_Description;
}

bool GameOverView::IsLostGameTutorialActive() const
{
    return currentTutorial >= LostGame1 && currentTutorial <= LostGame4;
}

void GameOverView::ShowUpgradeTutorial()
{
    if (tutorialPhases == 1) {
        ShowCenterDialogTutorial();
    } else if (tutorialPhases == 2) {
        SelectUpgradesButtonTutorial();
    }
    ++tutorialPhases;
}

void GameOverView::ShowLostGameTutorial()
{
    ShowCenterDialogTutorial();
}

void GameOverView::ShowCenterDialogTutorial()
{
    tutorialInGame& overlay = *Ui().normalTutorial;
    overlay.SetDataTutorial(EnumName(currentTutorial), tutorial_centerWindow_pos.Get(), DataBase::handPostion::empty,
                            DataBase::handAnimation::empty, {}, /*activateBackPanel=*/true,
                            [this] { ContinueCenterDialogTutorial(); });
    Ui().OpenTutorial(overlay, /*pauseGameplay=*/true, /*stopSFX=*/false);
}

void GameOverView::ContinueCenterDialogTutorial()
{
    Ui().CloseNormalTutorial();
    if (IsLostGameTutorialActive()) {
        SetLostGameTutorialDone();
    } else {
        OpenViewAnimation();
    }
}

void GameOverView::SetLostGameTutorialDone()
{
    // The first two go on to point at the menu, where a booster waits.
    if (currentTutorial != LostGame1 && currentTutorial != LostGame2) {
        DataBase::SetTutorialDone(std::exchange(currentTutorial, None));
        isTutorialActivated = true;
    }
    if (unlockNewSpecial) {
        ShowSpecialNotification();
    } else {
        OpenViewAnimation();
    }
}

void GameOverView::ActivateTutorialGoToUpgradesView()
{
    if (currentTutorial == None || currentTutorial == Notif_Dunekind_Collected) {
        return;
    }
    if (IsUpgradeTutorialActive()) {
        ShowUpgradeTutorial();
        return;
    }
    if (currentTutorial == LostGame1) {
        currentTutorial = Notif_Booster_RaquetReady;
    } else if (currentTutorial == LostGame2) {
        currentTutorial = Notif_Booster_CameraReady;
    }
    SelectUpgradesButtonTutorial();
}

void GameOverView::SelectUpgradesButtonTutorial()
{
    PointAt(*tutorial_HomeButton_pos, DataBase::handPostion::bottomRight, {}, *buttonUpgrades);
    disableRestartButton->SetActive(true);
}

void GameOverView::SetTutorialDoneOnUpgradesButtonEvent()
{
    // The game over does not count a forced run, so that quitting here plays it again.
    if (EndsForcedRun(currentTutorial) && DataBase::IsTutorialPendingFromGameplay()) {
        DataBase::SetTutorialPendingFromGamePlay(false);
        DataBase::IncreaseGamesSessionsFullyCompleted();
    }
    switch (currentTutorial) {
    case FirstUpg_Description:
        DataBase::SetTutorialDone(Gauge);
        DataBase::SetTutorialDone(SmashPower);
        break;
    case Notif_Booster_RaquetReady:
        DataBase::SetTutorialDone(LostGame1);
        break;
    case Notif_Booster_CameraReady:
        DataBase::SetTutorialDone(LostGame2);
        break;
    case Notif_Dunekind_Collected:
        currentTutorial = None;
        break;
    default:
        break;
    }
    if (currentTutorial != None) {
        Ui().ResetObjectRenderPosition(*buttonUpgrades);
        DataBase::SetTutorialDone(currentTutorial);
        isTutorialActivated = true;
    }
}

void GameOverView::ShowDunekindCollectedTutorial()
{
    PointAt(*suricataContainer, DataBase::handPostion::middleRight, kGiftHandOffset, *suricataButton);
}

void GameOverView::CloseDunekindCollectedTutorial()
{
    if (suricataParticles) {
        suricataParticles->Destroy();
    }
    Ui().CloseNormalTutorial();
    Ui().ResetObjectRenderPosition(*suricataButton);
    DataBase::SetTutorialDone(Notif_Dunekind_Collected);
    currentTutorial = None;
    isTutorialActivated = true;
}

} // namespace hk
