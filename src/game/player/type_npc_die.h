#pragma once

#include <cstdint>

namespace hk {

/// How the hero or an enemy dies. `Defeat` is the boss's: it ends the hero's run in victory.
enum class TypeNPCDie : std::uint8_t {
    None,
    OnGround,
    OnPortal,
    IntoWorldPortal,
    ByPlayer,
    ByPlayer_Smash,
    ByEnemy_Bomb_Explosion,
    ByEnemy_Rainbow_Explosion,
    Defeat,
    ByBoss,
};

} // namespace hk
