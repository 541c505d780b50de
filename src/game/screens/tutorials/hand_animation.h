#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"
#include "game/screens/tutorials/touching_hand.h"

namespace hk {

/// The tutorial's hand, which points, taps, or presses and holds until it is hidden.
class HandAnimation : public Component {
public:
    /// Moves in real time, so that it goes on while a tutorial has stopped the game.
    bool inGame = true;

    void SetTypeAnimation(ProfileNames::handAnimation type, ProfileNames::handPostion orientacion);
    void TapAnimation();
    void PressAndHoldAnimation();
    void PointToObject();
    /// Aims the pointing for one of the eight places; anything else keeps the last aim.
    void angulexyPosition(ProfileNames::handPostion position);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void StopMoving();
    /// Touches again after that many real seconds.
    Routine delayAnimationHand(float seconds);

    TouchingHand parts;
    ProfileNames::handAnimation typeAnimation = ProfileNames::handAnimation::pointer;
    ProfileNames::handPostion phand = ProfileNames::handPostion::topLeft;
    /// One pointing punch, and the pause before it.
    float timeAnimation = 0.3F;
    float delayTime = 0.5F;
    float xposition = 30;
    float yposition = 35;
    float angule = 30;
};

} // namespace hk
