#pragma once

#include "engine/audio/sound_event.h"
#include "engine/scene/component.h"

#include <string>

namespace hk {

/// A scene's register of sound effects. Most callers post its events themselves, on their own node; its methods are
/// for the sounds that go with a switch or a parameter.
class SFXManager : public Component {
public:
    void Describe(Fields& fields) override;

    void PlaySound(Node& obj, const SoundEvent& eventSound) const { eventSound.Post(obj); }
    void PlayButtonSound(Node& obj) const { buttonEvent.Post(obj); }
    void PlaySelectSound(Node& obj) const { selectEvent.Post(obj); }
    void PlayExplosion(Node& obj) const { explosionEvent.Post(obj); }
    void GetWingSuitSound(Node& obj) const { getWingsuitEvent.Post(obj); }
    void EnterDroneMinigame(Node& obj) const { enterDroneMinigame.Post(obj); }
    void ExitDroneMinigame(Node& obj) const { exitDroneMinigame.Post(obj); }
    void PlaySoundDronAngle(float angle) const { dron_anchor_angleRTPC.Set(angle); }
    void RewindMusic() const { musicRewind.Post(GetNode()); }

    /// `typeEnemy` is "Purple", "Orange", "Blue", "Rainbow", "Bomb" or "Coin".
    void PlaySoundKillEnemy(Node& obj, const std::string& typeEnemy, bool includeDovrikVoice) const;
    /// A lamp of the launch gauge: its colour (1 green, 2 yellow, 3 red) and its number, from 1.
    void PlaySoundLights(Node& obj, int typeLight, int numOpportunity) const;
    /// `rtpc` rates the launch: 2, 5 or 8.
    void PlayLaunchVoiceAsset(Node& obj, int rtpc) const;
    /// Greets a new world and brings in its layer of the music.
    void SetSoundLevel(int level, bool isNewWorldUnlocked) const;

    // Launch
    SoundEvent gauge_lights, gauge_go, launchEvent, aircraft_start, aircraft_stop, barkEvent;

    // Screens
    SoundEvent buttonEvent, selectEvent, multipleSelectEvent, changeClothesEvent, windowOpenEvent, windowCloseEvent,
        coinsEvent, levelUpEvent;

    // Dovrik
    SoundEvent parachute_open, player_hitGround, player_smashGround, player_fall, player_die, player_die_rolling,
        player_die_inPortal, playerWinEvent, player_wind, pffEvent, powerupRacketEvent, powerupStreamEvent,
        finalBoss_punch, musicRewind, player_get_hit, suricataGetEvent;

    // Enemies and the world
    SoundEvent monster_kill, monster_squash, rainbow_hit, coin_collect, candyCollect, portalEnterEvent, portalExitEvent,
        breakShieldEvent, playBubbleSoundEvent, enterPartyMode, exitPartyMode, levelTwoEvent, levelThreeEvent,
        levelFourEvent, explosionEvent;

    // Wingsuit
    SoundEvent getWingsuitEvent, getRingEvent, winWingsuitEvent, loseWingsuitEvent;

    // Drones
    SoundEvent dron_enter, dron_exit, dron_anchor_start, dron_anchor_stop, enterDroneMinigame, exitDroneMinigame;

    // Jetpack
    SoundEvent getJetpackEvent, stopJetSound, winJetPackEvent, loseJetPackEvent, throwBoltEvent, clickInJetPackEvent,
        clickOutJetPackEvent;

    // Saucer
    SoundEvent enterSpaceshipEvent, exitSpaceshipEvent, teleportSpaceshipEvent, batterySpaceshipEvent, playAlienSound,
        stopAlienSound;

    // Plane
    SoundEvent getPlaneEvent, almostPlaneEvent, finishPlaneEvent, losePlaneEvent;

    // Gifts
    SoundEvent suricataGiftButtonEvent, suricataGiftCardEvent, suricataGiftTouchEvent, suricataGiftOpenEvent,
        suricataGiftMusic;

    // Comics
    SoundEvent endingEvent, panel1, panel2, panel3, panel4, comicFull;

    SoundParameter gauge_num_op, gauge_lightsRTPC, lightSumRTPC, levelRTPC, dron_anchor_angleRTPC;
};

} // namespace hk
