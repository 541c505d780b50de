#pragma once

namespace hk {

/// How the hero or an enemy dies.
enum class TypeNPCDie {
    None,
    OnGround,
    OnPortal,
    IntoWorldPortal,
    ByPlayer,
    ByPlayer_Smash,
    ByEnemy_Bomb_Explosion,
    ByEnemy_Rainbow_Explosion,
    Defeat,
    ByBoss
};

} // namespace hk
