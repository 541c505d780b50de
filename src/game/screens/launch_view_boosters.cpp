// The launch screen's booster toggles, and the tutorials that introduce them.
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/run/level_manager.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/launch_view.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr Color kLockedTint = Color::FromBytes(35, 6, 50, 153);
/// Smash, racquet, camera.
constexpr std::array kTutorialOrder{2, 0, 1};
constexpr Vec3 kHandOffset{90, 0, 0};

} // namespace

// Pointers to members let the loops below reach a booster's flag in the `LevelManager` and its
// nodes in this view without a branch for each booster.
struct LaunchView::Booster {
    std::string_view toggleName;
    DataBase::booster type;
    bool LevelManager::*isUsed;
    Tutorials bought;
    Tutorials activated;
    Ref<Node> LaunchView::*button;
    Ref<Node> LaunchView::*dialogueAnchor;
};

// The index is shared with `boostertext`, `lockBooster`, `lockFrame`, `disableBooster` and
// `BeatActive`, so a new order has to be carried over to the content that fills them and to
// `kTutorialOrder`. The names must equal those of the toggles' nodes, by which `SelectBooster`
// finds its row.
const std::array<LaunchView::Booster, LaunchView::kBoosters> LaunchView::kBoosterTable{{
    {"UI_BU_ButtonRaquet", DataBase::booster::raquetBoost, &LevelManager::isRaquetBoosterUsed,
     Tutorials::Booster_RaquetBuy, Tutorials::Booster_ActivateRaquet, &LaunchView::raquetButton,
     &LaunchView::tutorial_booster_Raquet_pos},
    {"UI_BU_ButtonCamera", DataBase::booster::cameraBoost, &LevelManager::isCameraBoosterUsed,
     Tutorials::Booster_CameraBuy, Tutorials::Booster_ActivateCamera, &LaunchView::cameraButton,
     &LaunchView::tutorial_booster_Camera_pos},
    {"UI_BU_ButtonSmash", DataBase::booster::smashBoost, &LevelManager::isSmashBoosterUsed, Tutorials::Booster_SmashBuy,
     Tutorials::Booster_ActivateSmash, &LaunchView::infiniteSmashButton,
     &LaunchView::tutorial_booster_InfiniteSmash_pos},
}};

void LaunchView::GetBoosterInformation()
{
    for (int index = 0; index < kBoosters; ++index) {
        if (DataBase::GetBoost(kBoosterTable[index].type) > 0) {
            BeatActive[index]->SetEnabled(true);
        } else {
            lockButton(index);
        }
        ShowBoosterCount(index);
    }
}

void LaunchView::ShowBoosterCount(int index)
{
    boostertext[index]->text = std::to_string(DataBase::GetBoost(kBoosterTable[index].type));
}

void LaunchView::lockButton(int index)
{
    BeatActive[index]->SetEnabled(false);
    lockBooster[index]->SetActive(true);
    lockFrame[index]->color = kLockedTint;
    boostertext[index]->color = kLockedTint;
    disableBooster[index]->interactable = false;
}

// Switching on takes the booster from the stock at once and switching off puts one back, so the
// count shown is what remains. A toggle whose node has no row in the table changes nothing.
void LaunchView::SelectBooster(Toggle& toggle)
{
    for (int index = 0; index < kBoosters; ++index) {
        const Booster& booster = kBoosterTable[index];
        if (booster.toggleName != toggle.GetNode().name) {
            continue;
        }
        if (toggle.IsOn()) {
            DataBase::SpendBooster(booster.type);
            Sfx().buttonEvent.Post(GetNode());
            // Returns at once unless a booster tutorial is running.
            SetBoostersTutorialDone();
        } else {
            DataBase::AddABooster(booster.type, 1);
        }
        Level().*booster.isUsed = toggle.IsOn();
        ShowBoosterCount(index);
    }
}

// Once this screen is hidden, the boosters stay spent. Reading a flag also clears it, so a second
// call does not give the same booster back again.
void LaunchView::ResetBoostersAmount()
{
    if (!GetNode().IsActiveSelf()) {
        return;
    }
    for (const Booster& booster : kBoosterTable) {
        if (std::exchange(Level().*booster.isUsed, false)) {
            DataBase::AddABooster(booster.type, 1);
        }
    }
}

// Gives -1 when there is no tutorial or when it is not about activating a booster, as with the
// gauge's. Test for that before using the result as an index.
int LaunchView::TutorialBooster() const
{
    for (int index = 0; index < kBoosters; ++index) {
        if (kBoosterTable[index].activated == currentTutorial) {
            return index;
        }
    }
    return -1;
}

bool LaunchView::IsBoosterTutorialActive() const
{
    return TutorialBooster() >= 0;
}

// Starts one tutorial at most. With smash and camera both in stock, bought and not yet activated,
// smash goes first and camera is left for a later call.
bool LaunchView::TryStartBoosterTutorial()
{
    for (const int index : kTutorialOrder) {
        const Booster& booster = kBoosterTable[index];
        // The tutorial only ends when the booster is switched on, so there has to be one.
        if (DataBase::IsTutorialDone(booster.bought) && !DataBase::IsTutorialDone(booster.activated) &&
            DataBase::GetBoost(booster.type) > 0) {
            // Set before the routine starts, because the routine tests it after its waits and
            // `SpendOpportunity` ignores taps from here on.
            currentTutorial = booster.activated;
            StartRoutine(BoostersTutorialCoroutine());
            return true;
        }
    }
    return false;
}

Routine LaunchView::BoostersTutorialCoroutine()
{
    co_await ClearScreenForTutorial();
    parentBoosters->SetActive(true);
    co_await NextFrame();
    // A booster switched on during the waits has already ended the tutorial, and `TutorialBooster`
    // would then give -1 as an index.
    if (IsBoosterTutorialActive()) {
        ShowBoostersTutorial();
    }
}

void LaunchView::ShowBoostersTutorial()
{
    const Booster& booster = kBoosterTable[TutorialBooster()];
    boosterButton = this->*booster.button;
    tutorialInGame& overlay = *Ui().normalTutorial;
    overlay.SetDataTutorial(EnumName(currentTutorial), (this->*booster.dialogueAnchor).Get(),
                            DataBase::handPostion::middleRight, DataBase::handAnimation::pointer, kHandOffset,
                            /*activateBackPanel=*/true, nullptr);
    // The hand goes to the left edge of the button's own rectangle.
    overlay.MoveHandTo(*boosterButton, {boosterButton->LocalRect().min.x, 0, 0});
    Ui().OpenTutorial(overlay, /*pauseGameplay=*/true, /*stopSFX=*/false);
    Ui().MoveObjectFrontTutorial(*boosterButton);
}

void LaunchView::SetBoostersTutorialDone()
{
    const int index = TutorialBooster();
    if (index < 0) {
        return;
    }
    moveArrow = true;
    gaugeContainer->SetActive(true);
    // The tutorial's booster can no longer be switched off, so it stays spent for this run.
    disableBooster[index]->interactable = false;
    BeatActive[index]->SetEnabled(false);
    Ui().CloseNormalTutorial();
    Ui().ResetObjectRenderPosition(*(this->*kBoosterTable[index].button));
    // Clears the tutorial and stores it as done in one step. The index had to be looked up before
    // this, since `TutorialBooster` gives -1 from here on.
    DataBase::SetTutorialDone(std::exchange(currentTutorial, Tutorials::None));
}

} // namespace hk
