/*
 * Puts a run's figures on screen as they are pushed in, and passes the player's pause and reset
 * requests on to the game control. The widgets double as the store: the cooldown's progress lives
 * in its slider, and the boss's health is read back from its bar, lowered and saved to the
 * preferences. Bars that close with an animation are switched off only when it ends, so showing
 * one again has to deal with a tween that may still be running. Opening the view asks the hero
 * about tutorials, so a hero must exist by then.
 */
#include "game/screens/game_view.h"

#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/revive_view.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"
#include "platform/platform.h"

namespace hk {
namespace {

/// The speed needle's swing to either side of straight up, in degrees.
constexpr float kNeedleSwing = 115;
constexpr float kBarPunch = 0.4F;
constexpr float kBossBarTime = 1;
// Shorter than kBossBarTime, so the red bar sets off while the front one is still moving.
constexpr float kBossFeedbackDelay = 0.5F;

void StoreBossHealth(int health)
{
    Prefs().SetInt("BossHealth", health);
}

void ShowFullBar(Node& mechanicBar, Image& fill)
{
    // It may still be closing after the last hold.
    tween::Rewind(mechanicBar);
    // Filled before it is shown, so that the level left from the last hold is not seen.
    fill.fillAmount = 1;
    mechanicBar.SetActive(true);
}

} // namespace

HK_COMPONENT(GameView);

// Only what is set up from outside is listed. Working state such as speedUnit, botSliders and
// secondsCount stays out, and is built while the view runs.
void GameView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, txtVelocity, prefijoText, speedNeedle, topBar, txtCoins, velocityLimitReachedColor, baseSpeedUnit,
              smashPowerBar, smashCircle, cooldownInputSliderBar, cooldownInputFillBar, cooldownInProgressColor,
              cooldownCompletedColor, smashFire, flashOverlay, flashDuration, flashColor, tutorial_SmashPower_pos_1,
              tutorial_SmashPower_pos_2);
    HK_FIELDS(fields, distanceBar, distanceBar_BG, maxDistanceCheckPoint, maxDistanceCheckPoint_betweenWorlds, worlds,
              worldInSlider, bar, crownTobbin, botSlider, botSliderPrefab);
    HK_FIELDS(fields, bossBarParent, bossBar, bossBarRed, stayInAirBar, stayInAirBarFill, skySurfBar, skySurfBarFill);
    HK_FIELDS(fields, information, actionButton, timerText, timerContainer, buttonVideo, cuerdaL, cuerdaR,
              buttonContainer);
    HK_ACTIONS(fields, PauseGame, OpenResetView, ShowVideo);
}

void GameView::OpenView()
{
    BaseView::OpenView();
    // The call adds to the bar, so 1 on top of any value from 0 up reaches the full mark and sets
    // the completed colour too.
    CooldownInputBarProgress(1);
    LocalizationText();
    HideSmashPowerBar();
}

// The unit is only stored here; ShowVelocity writes it out, so a new language reaches the speed at
// its next update.
void GameView::LocalizationText()
{
    speedUnit = InGameText("TE_Units");
    Localize({{information, "TI_BU_BombsByVideo"}, {actionButton, "TE_DE_SpecialSpawn"}});
}

void GameView::BackButtonPressed()
{
    PauseGame();
    Sfx().buttonEvent.Post(GetNode());
}

void GameView::PauseGame()
{
    Game().PauseGame();
}

void GameView::OpenResetView()
{
    Game().OpenResetViewAndPauseGame();
}

void GameView::OpenReviveView()
{
    Ui().OpenView(*Ui().reviveView);
}

void GameView::OpenGameOverView()
{
    // First, since the dialog goes back to this view and would open it again.
    Ui().CloseNotification();
    CloseView();
    Ui().OpenView(*Ui().gameOverView);
}

void GameView::ValidateStreamingBooster()
{
    if (Level().isCameraBoosterUsed) {
        Vfx().InstantiateParticle(Vfx().Streaming_BonusCoins, GetNode().Position());
    }
}

void GameView::ShowCoins(int coins)
{
    txtCoins->text = GroupedNumber(coins);
}

// The text has baseSpeedUnit added, while the needle works on the bare speeds. With a base of 70,
// a speed of 30 and a limit of 100 read "100/170", and the needle stands at 115 - 0.3 * 230 = 46
// degrees.
void GameView::ShowVelocity(int currentVelocity, int velocityLimit)
{
    // A hero at rest reads 0, not the base speed. The saturating sum keeps a huge speed from
    // overflowing.
    const int shown = currentVelocity > 0 ? SaturatingAdd(currentVelocity, baseSpeedUnit) : currentVelocity;
    txtVelocity->text = GroupedNumber(shown) + "/" + GroupedNumber(SaturatingAdd(velocityLimit, baseSpeedUnit));
    prefijoText->text = speedUnit;
    const float share = InverseLerp(0, static_cast<float>(velocityLimit), static_cast<float>(currentVelocity));
    speedNeedle->SetLocalAngles({0, 0, Lerp(kNeedleSwing, -kNeedleSwing, share)});
}

void GameView::SetExtraVelocityTextColor()
{
    txtVelocity->color = velocityLimitReachedColor;
}

void GameView::SetNormalVelocityTextColor()
{
    txtVelocity->color = kWhite;
}

void GameView::ShowDamageOverlay()
{
    // A fade left running from the last hit would switch the overlay off in the middle of the new
    // flash.
    tween::Complete(*flashOverlay);
    flashOverlay->GetNode().SetActive(true);
    flashOverlay->color = flashColor;
    tween::Fade(*flashOverlay, 0, flashDuration).OnComplete(this, [this] { flashOverlay->GetNode().SetActive(false); });
}

void GameView::ShowSmashPowerBar()
{
    smashPowerBar->SetActive(true);
}

// Outside those tutorials this does nothing, so OpenView leaves the bar as it was.
void GameView::HideSmashPowerBar()
{
    if (Hero().currentTutorial == DataBase::Tutorials::SmashPower || Hero().IsTheNewMechanicsTutorialActive()) {
        smashPowerBar->SetActive(false);
    }
}

void GameView::StartSmashFire()
{
    smashFire->Play();
    PunchAndRewind(*smashCircle, kBarPunch, 0.3F);
}

void GameView::StopSmashFire()
{
    smashFire->Stop();
}

// Takes a step, not a total: 0.75 on the bar and a step of 0.25 give 1, and the completed colour.
// The colour changes back only in CooldownInputBarEmpty.
float GameView::CooldownInputBarProgress(float progress)
{
    cooldownInputSliderBar->SetValue(cooldownInputSliderBar->Value() + progress);
    if (cooldownInputSliderBar->Value() >= 1) {
        cooldownInputFillBar->color = cooldownCompletedColor;
    }
    return cooldownInputSliderBar->Value();
}

void GameView::CooldownInputBarEmpty()
{
    cooldownInputSliderBar->SetValue(0);
    cooldownInputFillBar->color = cooldownInProgressColor;
}

void GameView::ShowStayInAirBar()
{
    ShowFullBar(*stayInAirBar, *stayInAirBarFill);
}

void GameView::ShowSkySurfBar()
{
    ShowFullBar(*skySurfBar, *skySurfBarFill);
}

// Both fills are written because the caller does not say which bar is up. The hidden one does no
// harm, as ShowFullBar refills it.
void GameView::UpdateMechanicBar(float progress)
{
    stayInAirBarFill->fillAmount = Clamp01(progress);
    skySurfBarFill->fillAmount = Clamp01(progress);
}

void GameView::HideMechanicBars()
{
    for (const Ref<Node>& mechanicBar : {stayInAirBar, skySurfBar}) {
        if (mechanicBar->IsActiveSelf()) {
            // The reference is captured by value, since the list that the loop runs over is gone
            // when the tween ends.
            PunchAndRewind(*mechanicBar, kBarPunch, 0.2F).OnComplete(this, [mechanicBar] {
                mechanicBar->SetActive(false);
            });
        }
    }
}

// Takes the smash bar away, and HideBossBar does not bring it back. Both boss bars start level, so
// the red one has nothing to catch up on.
void GameView::ShowBossBar()
{
    smashPowerBar->SetActive(false);
    bossBarParent->SetActive(true);
    const auto health = static_cast<float>(DataBase::GetBossHealth());
    bossBar->SetValue(health);
    bossBarRed->SetValue(health);
}

void GameView::HideBossBar()
{
    bossBarParent->SetActive(false);
}

void GameView::UpdateBossBar(bool defeated)
{
    if (defeated) {
        tween::Kill(*bossBar);
        bossBar->SetValue(0);
    }
    const float health = bossBar->Value() - 1;
    bossBar->TweenValue(health, kBossBarTime);
    // On defeat the bar was just set to 0 and health came out as -1, so 0 is stored outright.
    // Otherwise a bar at rest on 5 stores 4 at once, ahead of the animation.
    StoreBossHealth(defeated ? 0 : ToInt(health));
    CallLater("UpdateBossBarFeedback", kBossFeedbackDelay, [this] { UpdateBossBarFeedback(); });
}

void GameView::UpdateBossBarFeedback()
{
    bossBarRed->TweenValue(bossBar->Value() - 1, kBossBarTime);
}

} // namespace hk
