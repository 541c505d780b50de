/*
 * Plays a pop-up for each call of PlayIntNotificationVFX: it finds the modifiers on the particle
 * system's node, hands them the sprite and size of the currency, writes the quantity, and starts
 * the text tweens and the particles. ValidateNotification has to come before SetSpriteType,
 * because it fills the two modifier references that SetSpriteType writes through. Without
 * _DestroyOnEnd the node stays and can be played again, so text and particles start afresh each
 * time.
 */
#include "game/screens/effects/vfx_notification_iap.h"

#include "engine/prelude.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/horizontal_layout.h"
#include "game/screens/effects/vfx_modifiers.h"

namespace hk {
namespace {

constexpr float kLifetime = 1;
constexpr float kRise = 0.85F;
constexpr float kRiseTime = 0.5F;
constexpr float kFadeTime = 0.2F;
// Counted from the end of the fade in: the fade out starts at 0.2 + 0.3 = 0.5, just as the rise
// ends, and is over at 0.7, within kLifetime.
constexpr float kHoldTime = 0.3F;

} // namespace

HK_COMPONENT(VFXNotificationIAP);

void VFXNotificationIAP::Describe(Fields& fields)
{
    HK_FIELDS(fields, _ParticleSystem, _Text, PlaceholderQuantity, CurrencyType, _DestroyOnEnd);
    HK_FIELDS(fields, _MonsterCoin, _GoldCoin, _Racquet, _Camera, _Smash, _Discount);
}

void VFXNotificationIAP::OnCreate()
{
    _HorizontalGroup = GetNode().TryGet<HorizontalLayout>();
}

void VFXNotificationIAP::PlayIntNotificationVFX(int quantity, SpriteType spriteType)
{
    if (_HorizontalGroup) {
        _HorizontalGroup->SetEnabled(false);
        _HorizontalGroup->SetEnabled(true);
    }
    ValidateNotification();
    SetSpriteType(spriteType);
    if (_Text) {
        _Text->text = std::to_string(quantity);
        AnimateText();
    }
    if (_ParticleSystem) {
        if (_ParticleSystem->IsPlaying()) {
            _ParticleSystem->Clear();
        }
        _ParticleSystem->Play();
    }
    if (_DestroyOnEnd) {
        GetNode().DestroyAfter(kLifetime);
    }
}

void VFXNotificationIAP::SetSpriteType(SpriteType spriteType)
{
    CurrencyType = spriteType;
    // The order must match SpriteType, whose value is the index: Racquet is 2 and gets size 0.9.
    const std::array looks{std::pair(_MonsterCoin, 1.0F), std::pair(_GoldCoin, 1.0F), std::pair(_Racquet, 0.9F),
                           std::pair(_Camera, 1.1F),      std::pair(_Smash, 0.9F),    std::pair(_Discount, 1.0F)};
    const auto index = static_cast<std::size_t>(spriteType);
    // A value past the table keeps the former look, though CurrencyType has already taken it.
    if (index >= looks.size()) {
        return;
    }
    const auto [sprite, size] = looks[index];
    if (_BaseModuleModifier) {
        _BaseModuleModifier->SetParticleSize(size);
    }
    if (_SpriteSheetModifier) {
        _SpriteSheetModifier->SetSingleTextureSheetSprite(sprite);
    }
}

void VFXNotificationIAP::ValidateNotification()
{
    if (!_ParticleSystem) {
        log::Error("The Particle System attribute has not been assigned.");
        return;
    }
    if (!_Text) {
        log::Error("The Text attribute has not been assigned.");
    }
    _BaseModuleModifier = _ParticleSystem->GetNode().TryGet<VFXBaseModuleModifier>();
    if (!_BaseModuleModifier) {
        log::Error("The Particle System does not contain a VFXBaseModuleModifier component.");
        return;
    }
    _SpriteSheetModifier = _ParticleSystem->GetNode().TryGet<VFXSpriteSheetModifier>();
    if (!_SpriteSheetModifier) {
        log::Error("The Particle System does not contain a VFXSpriteSheetModifier component.");
    }
}

void VFXNotificationIAP::AnimateText()
{
    Node& label = _Text->GetNode();
    // Zeroes the height but keeps x and z, so a replay rises from 0 to 0.85 again.
    label.SetLocalPosition(label.LocalPosition() * Vec3(1, 0, 1));
    label.SetLocalScale({1, 0, 1});
    tween::Fade(*_Text, 1, kFadeTime);
    tween::LocalMoveY(label, kRise, kRiseTime);
    tween::ScaleY(label, 1, kFadeTime).OnComplete(this, [this] {
        tween::Fade(*_Text, 0, kFadeTime).SetDelay(kHoldTime);
        tween::ScaleY(_Text->GetNode(), 0, kFadeTime).SetDelay(kHoldTime);
    });
}

} // namespace hk
