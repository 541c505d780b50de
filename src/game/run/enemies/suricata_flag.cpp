/*
 * Moves a flag with the level, announces the record as the hero nears it, and takes it off the
 * screen or drops it in when the run ends. OnFrame polls the hero's distance and the game's
 * status. Hide and MoveDown each take the node over with a tween, and MoveDown may follow Hide at
 * any moment, so it first undoes what Hide did to the node.
 */
#include "game/run/enemies/suricata_flag.h"

#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/enemies/suricata_animation_controller.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/scrolling/moving_object.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

/// How far ahead of the hero the flag is when the record is announced.
constexpr float kAnnounceDistance = 7;
constexpr Vec3 kTextOffset{0, 2, 0};
constexpr float kTextSeconds = 2;
constexpr float kTextSize = 0.8F;
constexpr float kLeaveSeconds = 3;
constexpr float kDropAboveCamera = 2.5F;
constexpr float kDropAboveHero = 3;

} // namespace

HK_COMPONENT(SuricataFlag);

void SuricataFlag::OnCreate()
{
    myMovingObject = GetNode().Get<MovingObject>();
    suricataAnimControl = GetNode().Get<SuricataAnimationController>();
}

void SuricataFlag::OnStart()
{
    suricataAnimControl->SetAnimationState(SuricataAnimationController::AnimationState::Idle_Flag);
    myMovingObject->ClampToLevelSpeedRange();
}

void SuricataFlag::OnFrame()
{
    // Fires once: with the hero at x = 10, in the first frame that finds the flag at 17 or less.
    if (!newRecordInstantiated && GetNode().Position().x <= Hero().GetNode().Position().x + kAnnounceDistance) {
        AnnounceRecord();
    }
    // MoveDown has switched the scrolling off, and the lines below could switch it on again and
    // pull against the tween.
    if (isMovingDown) {
        return;
    }
    const bool isGameOver = Game().Status() == GameControl::GameStatus::GameOver;
    myMovingObject->SetEnabled(!isGameOver);
    // With the racquet booster used, the flag only stands still, and scrolls on if the status
    // leaves GameOver.
    if (isGameOver && !Level().isRaquetBoosterUsed) {
        Hide();
    }
}

void SuricataFlag::AnnounceRecord()
{
    Vfx().InstantiatePunchOutTextNotification(GetNode().Position() + kTextOffset,
                                              Profile().getInGameText("IG_TE_NewRecord"), /*delay=*/0, kTextSeconds,
                                              kTextSize, &GetNode());
    newRecordInstantiated = true;
}

void SuricataFlag::Hide()
{
    // Stops OnFrame, so the game over that led here does not start the tween again each frame.
    SetEnabled(false);
    tween::MoveY(GetNode(), GameCamera().topRightBounds.y, kLeaveSeconds).OnComplete(this, [this] {
        GetNode().SetActive(false);
    });
}

void SuricataFlag::MoveDown(float /*startPosition_Y*/, float time)
{
    Node& node = GetNode();
    isMovingDown = true;
    // A rise still under way would pull the node upwards and deactivate it on completion. If it
    // has already finished, the node is inactive and has to be woken.
    tween::Kill(node);
    node.SetActive(true);
    myMovingObject->SetEnabled(false);

    const Vec3 hero = Hero().GetNode().Position();
    // Starts above the hero and 2.5 over the camera's upper bound, then sinks to 3 above where he
    // stands now.
    node.SetPosition({hero.x, GameCamera().GetCameraBoundsMaxY() + kDropAboveCamera, node.Position().z});
    suricataAnimControl->ChangeLayer(SortingLayer::Player);
    suricataAnimControl->ChangeSortingOrder(1);
    tween::MoveY(node, hero.y + kDropAboveHero, time).OnComplete(this, [this] {
        Vfx().Suricata_Confetti.Instantiate(GetNode().Position());
    });
}

} // namespace hk
