#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace hk {

class HorizontalLayout;
class ParticleSystem;
class TextMesh;
class VFXBaseModuleModifier;
class VFXSpriteSheetModifier;

/// The pop-up that shows what was gained: the picture of a currency or a booster, and a quantity that rises beside it.
class VFXNotificationIAP : public Component {
public:
    enum class SpriteType : std::uint8_t { MonsterCoin, GoldCoin, Racquet, Camera, Smash, Discount };

    Ref<ParticleSystem> _ParticleSystem;
    Ref<TextMesh> _Text;
    int PlaceholderQuantity = 0;
    SpriteType CurrencyType = SpriteType::MonsterCoin;
    bool _DestroyOnEnd = false;
    Picture _MonsterCoin, _GoldCoin, _Racquet, _Camera, _Smash, _Discount;

    /// With parts missing, it logs them and plays what it can.
    void PlayIntNotificationVFX(int quantity, SpriteType spriteType);
    void SetSpriteType(SpriteType spriteType);
    void ValidateNotification();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void AnimateText();

    Ref<VFXBaseModuleModifier> _BaseModuleModifier;
    Ref<VFXSpriteSheetModifier> _SpriteSheetModifier;
    Ref<HorizontalLayout> _HorizontalGroup;
};

} // namespace hk
