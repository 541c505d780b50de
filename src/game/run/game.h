// Short ways to the controller and to the managers of the loaded scene. Each throws when its target is absent; to ask
// whether one is there, test the controller's own reference: `Game().levelManager`.
#pragma once

namespace hk {

class CameraControl;
class DataBase;
class DataManager;
class GameControl;
class LevelManager;
class PlayerController;
class SFXManager;
class SpawnManager;
class UIController;
class VFXManager;

GameControl& Game();
LevelManager& Level();
SpawnManager& Spawns();
DataBase& Profile();
DataManager& Tuning();
UIController& Ui();
SFXManager& Sfx();
VFXManager& Vfx();
CameraControl& GameCamera();
PlayerController& Hero();

} // namespace hk
