/*
 * Darkens and clears a scene by tinting three sprites between a shared clear colour and a faded
 * colour for each. The methods all walk the list that Sprites builds, so a sprite added there
 * takes part in both fades and the reset.
 */
#include "game/screens/effects/sprite_dark_screen.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(SpriteDarkScreen);

void SpriteDarkScreen::Describe(Fields& fields)
{
    HK_FIELDS(fields, _Forescreen, _Backscreen, _Spotlight, _FadeTime, _ClearColor, _ForescreenFadedColor,
              _BackScreenFadedColor, _SpotlightFadedColor);
}

// Fading in brings the veils in, so the scene gets darker. Each call starts again from the clear
// colour, whatever the sprites show at the time.
void SpriteDarkScreen::FadeScreenIn()
{
    for (const auto& [sprite, faded] : Sprites()) {
        sprite.color = _ClearColor;
        tween::Tint(sprite, faded, _FadeTime);
    }
}

void SpriteDarkScreen::FadeScreenOut()
{
    for (const auto& [sprite, faded] : Sprites()) {
        sprite.color = faded;
        tween::Tint(sprite, _ClearColor, _FadeTime);
    }
}

void SpriteDarkScreen::ResetScreen()
{
    for (const auto& [sprite, faded] : Sprites()) {
        sprite.color = _ClearColor;
    }
}

std::array<std::pair<SpriteRenderer&, Color>, 3> SpriteDarkScreen::Sprites() const
{
    return {{{*_Forescreen, _ForescreenFadedColor},
             {*_Backscreen, _BackScreenFadedColor},
             {*_Spotlight, _SpotlightFadedColor}}};
}

} // namespace hk
