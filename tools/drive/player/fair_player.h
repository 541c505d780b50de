#pragma once

#include "drive/player/skill.h"
#include "game/player/player_controller.h"

namespace hk {

/// Plays a run as a practised person would: by finger alone, seeing only what is on screen, and reacting late.
/// He follows tutorials, and turns down whatever costs alien coins or a video.
class FairPlayer {
public:
    explicit FairPlayer(Rehearsal& game) : game(game), finger(game) {}

    /// He launches and then only watches: the yardstick for how much skill matters.
    bool onlyLaunches = false;

    /// Plays until the results screen or the time, and tells whether it was the results.
    bool PlayRun(double seconds);
    /// Plays until the condition holds; false when the results or the time came first.
    bool PlayUntil(const std::function<bool()>& condition, double seconds);

private:
    void PlayFrame();
    void Fly();
    void GetPastOverlay();

    Rehearsal& game;
    Finger finger;
    Sight sight;
    std::unique_ptr<Skill> skill;
    /// What `skill` was made for.
    Ref<PlayerController> hero;
    PlayerController::CharacterState state = PlayerController::CharacterState::None;
};

} // namespace hk
