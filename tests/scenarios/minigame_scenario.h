#pragma once

#include "game/data/database.h"
#include "scenarios/journey.h"

namespace hk {

/// A run through one endless-seeming world in which one minigame's pickup keeps coming, and nothing slows the hero.
class MinigameScenario : public Journey {
protected:
    using Special = ProfileNames::specials;
    using HeroState = PlayerController::CharacterState;

    static constexpr int kTopLevel = 20;
    /// What `Prepare` makes every prize worth.
    static constexpr int kPrize = 7;

    /// Unlocks that minigame alone, at that level and with a sure prize. Tune anything else before the first frame.
    void Prepare(Special minigame, int level = 0, float topSpeed = 32);
    /// Plays by finger until the minigame has begun.
    void Reach();
    /// Plays it by finger until the hero is out of it. `watch` sees every frame.
    void PlayOut(const std::function<void()>& watch = [] {});
    /// Keeps the finger off the screen until then.
    void SitOut();
    /// Sends for the portal, and plays on until it has thrown him out of the minigame.
    void CutShortByPortal();
    /// He is his own again: in his place, his own look and the camera's eye, and under gravity.
    void ExpectHeroBack();

    /// Lifetime counters, as the run has them.
    int Starts() const;
    int Wins() const;

private:
    bool IsPlaying() const;

    Special special{};
};

} // namespace hk
