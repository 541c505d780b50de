#pragma once

#include "engine/render/particle_system.h"

namespace hk {

/// The modifiers are the handles by which the game tunes a copy of an effect. Each acts at once on the particle system
/// of its own node.
class VFXBaseParticleModifier : public Component {
public:
    virtual void EnableModule() {}

    void OnCreate() override;

protected:
    /// Also works on a copy that was made under an inactive parent.
    ParticleSystem& System();

private:
    Ref<ParticleSystem> _ParticleSystem;
};

class VFXBaseModuleModifier : public VFXBaseParticleModifier {
public:
    void SetStartColor(Color color) { System().startColor = color; }
    void SetStartDelay(float time) { System().main.delay = time; }
    void SetParticleSize(float size) { System().main.size = size; }
    /// As a multiple of the world's gravity.
    void SetGravity(float gravity);
};

class VFXEmissionModuleModifier : public VFXBaseParticleModifier {
public:
    void EnableModule() override { System().emissionEnabled = true; }
    void SetEmissionRateOverTime(float rate) { System().main.rate = rate; }
};

class VFXSpriteSheetModifier : public VFXBaseParticleModifier {
public:
    void EnableModule() override { System().sheetEnabled = true; }
    /// With `hasChildren`, also for every system below whose sheet is enabled.
    void SetRowIndex(int index, bool hasChildren);
    void SetStartFrame(float index) { System().startFrame = index; }
    void SetFPSRate(float rate) { System().main.fps = rate; }
    void SetSingleTextureSheetSprite(Picture sprite);
};

/// A velocity is a constant, so setting its multiplier sets the velocity itself.
class VFXVelocityModuleModifier : public VFXBaseParticleModifier {
public:
    void SetXVelocity(float speed) { System().main.velocity.x = speed; }
    void SetYVelocity(float speed) { System().main.velocity.y = speed; }
    /// Depth does not show through a flat camera.
    void SetZVelocity(float speed) { System().main.velocity.z = speed; }
    void SetXVelocityMultiplier(float speed) { SetXVelocity(speed); }
    void SetYVelocityMultiplier(float speed) { SetYVelocity(speed); }
    void SetZVelocityMultiplier(float speed) { SetZVelocity(speed); }
};

/// Lets a child emitter follow the tint that its parent was given when it was made.
class VFXInheritParentStartColor : public VFXBaseParticleModifier {
public:
    void OnStart() override;
};

} // namespace hk
