/*
 * Posts the sound effects that depend on a switch or a parameter, and registers the members that
 * hold them. Each method sets the switch or parameter first and posts its event afterwards, except
 * `SetSoundLevel`, which posts first. Events sound on the node the caller passes, or on the
 * manager's own node for a change of level.
 */
#include "game/services/audio/sfx_manager.h"

#include "engine/audio/audio.h"
#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(SFXManager);

void SFXManager::Describe(Fields& fields)
{
    // The groups follow the declarations in the header, with the parameters last, which makes a
    // forgotten member easy to spot.
    HK_FIELDS(fields, gauge_lights, gauge_go, launchEvent, aircraft_start, aircraft_stop, barkEvent);
    HK_FIELDS(fields, buttonEvent, selectEvent, multipleSelectEvent, changeClothesEvent, windowOpenEvent,
              windowCloseEvent, coinsEvent, levelUpEvent);
    HK_FIELDS(fields, parachute_open, player_hitGround, player_smashGround, player_fall, player_die, player_die_rolling,
              player_die_inPortal, playerWinEvent, player_wind, pffEvent, powerupRacketEvent, powerupStreamEvent,
              finalBoss_punch, musicRewind, player_get_hit, suricataGetEvent);
    HK_FIELDS(fields, monster_kill, monster_squash, rainbow_hit, coin_collect, candyCollect, portalEnterEvent,
              portalExitEvent, breakShieldEvent, playBubbleSoundEvent, enterPartyMode, exitPartyMode, levelTwoEvent,
              levelThreeEvent, levelFourEvent, explosionEvent);
    HK_FIELDS(fields, getWingsuitEvent, getRingEvent, winWingsuitEvent, loseWingsuitEvent);
    HK_FIELDS(fields, dron_enter, dron_exit, dron_anchor_start, dron_anchor_stop, enterDroneMinigame,
              exitDroneMinigame);
    HK_FIELDS(fields, getJetpackEvent, stopJetSound, winJetPackEvent, loseJetPackEvent, throwBoltEvent,
              clickInJetPackEvent, clickOutJetPackEvent);
    HK_FIELDS(fields, enterSpaceshipEvent, exitSpaceshipEvent, teleportSpaceshipEvent, batterySpaceshipEvent,
              playAlienSound, stopAlienSound);
    HK_FIELDS(fields, getPlaneEvent, almostPlaneEvent, finishPlaneEvent, losePlaneEvent);
    HK_FIELDS(fields, suricataGiftButtonEvent, suricataGiftCardEvent, suricataGiftTouchEvent, suricataGiftOpenEvent,
              suricataGiftMusic);
    HK_FIELDS(fields, endingEvent, panel1, panel2, panel3, panel4, comicFull);
    HK_FIELDS(fields, gauge_num_op, gauge_lightsRTPC, lightSumRTPC, levelRTPC, dron_anchor_angleRTPC);
}

void SFXManager::PlaySoundKillEnemy(Node& obj, const std::string& typeEnemy, bool includeDovrikVoice) const
{
    // The switch goes on the same node as the event, and before it, so that the event finds the
    // right variant. For "Bomb" without the voice, "Monster" is switched to "Bomb" and
    // `monster_squash` is posted.
    GetAudio().SetSwitch("Monster", typeEnemy, obj);
    (includeDovrikVoice ? monster_kill : monster_squash).Post(obj);
}

void SFXManager::PlaySoundLights(Node& obj, int typeLight, int numOpportunity) const
{
    // A red third lamp arrives as `typeLight` 3 and `numOpportunity` 3. Both parameters must be in
    // place before the post, or the event would start with the values of the previous lamp.
    GetAudio().SetSwitch("Lights", "ON", obj);
    gauge_num_op.Set(static_cast<float>(numOpportunity));
    gauge_lightsRTPC.Set(static_cast<float>(typeLight));
    gauge_lights.Post(obj);
}

void SFXManager::PlayLaunchVoiceAsset(Node& obj, int rtpc) const
{
    // Set ahead of the event, so that the voice line is chosen by this launch's rating and not by
    // the last one.
    lightSumRTPC.Set(static_cast<float>(rtpc));
    launchEvent.Post(obj);
}

void SFXManager::SetSoundLevel(int level, bool /*isNewWorldUnlocked*/) const
{
    // Levels other than 2, 3 and 4 have no greeting, but still move the parameter below: level 5
    // posts nothing and sets it to 5.
    if (level == 2) {
        levelTwoEvent.Post(GetNode());
    } else if (level == 3) {
        levelThreeEvent.Post(GetNode());
    } else if (level == 4) {
        levelFourEvent.Post(GetNode());
    }
    levelRTPC.Set(static_cast<float>(level));
    log::Note("Nivel: {}", levelRTPC.Value());
}

} // namespace hk
