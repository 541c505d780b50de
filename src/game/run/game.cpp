/*
 * Looks up the shared managers through the one GameControl instance, afresh on every call, so a
 * caller gets whatever the controller is bound to at that moment.
 */
#include "game/run/game.h"

#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {

// Everything below depends on this, so none of it works before GameControl::OnCreate has set the
// instance.
GameControl& Game()
{
    return *GameControl::instance;
}

LevelManager& Level()
{
    return *Game().levelManager;
}

SpawnManager& Spawns()
{
    return *Game().spawnManager;
}

DataBase& Profile()
{
    return *Game().dataBase;
}

DataManager& Tuning()
{
    return *Game().dataManager;
}

UIController& Ui()
{
    return *Game().uIController;
}

SFXManager& Sfx()
{
    return *Game().sfxManager;
}

VFXManager& Vfx()
{
    return *Game().vfxManager;
}

CameraControl& GameCamera()
{
    return *Game().cameraControl;
}

// Goes through the level, so it needs both a bound LevelManager and a current character.
PlayerController& Hero()
{
    return *Level().currentMainCharacter;
}

} // namespace hk
