/*
 * Tunes the particle system on the modifier's own node. OnCreate finds that system and then calls
 * the virtual EnableModule, by which a derived class switches on the part it needs; the setters
 * reach the same system through System().
 */
#include "game/screens/effects/vfx_modifiers.h"

#include "engine/prelude.h"

namespace hk {
namespace {

constexpr float kGravity = 9.81F;

} // namespace

HK_COMPONENT(VFXBaseParticleModifier);
HK_COMPONENT(VFXBaseModuleModifier);
HK_COMPONENT(VFXEmissionModuleModifier);
HK_COMPONENT(VFXSpriteSheetModifier);
HK_COMPONENT(VFXVelocityModuleModifier);
HK_COMPONENT(VFXInheritParentStartColor);

void VFXBaseParticleModifier::OnCreate()
{
    System();
    EnableModule();
}

ParticleSystem& VFXBaseParticleModifier::System()
{
    // Looked up on first use and then kept, so a setter that runs before OnCreate works too.
    if (!_ParticleSystem) {
        _ParticleSystem = GetNode().Get<ParticleSystem>();
    }
    return *_ParticleSystem;
}

void VFXBaseModuleModifier::SetGravity(float gravity)
{
    // An argument of 2 stores 19.62.
    System().main.gravity = gravity * kGravity;
}

void VFXSpriteSheetModifier::SetRowIndex(int index, bool hasChildren)
{
    System().row = index;
    if (!hasChildren) {
        return;
    }
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        if (system->sheetEnabled) {
            system->row = index;
        }
    }
}

void VFXSpriteSheetModifier::SetSingleTextureSheetSprite(Picture sprite)
{
    System().main.rows.clear();
    System().main.pictures = {sprite};
}

void VFXInheritParentStartColor::OnStart()
{
    System().startColor = Ref(GetNode().Parent())->Get<ParticleSystem>().startColor;
}

} // namespace hk
