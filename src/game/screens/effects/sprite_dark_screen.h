#pragma once

#include "engine/render/sprite_renderer.h"

namespace hk {

/// The party's lighting: veils before and behind the players, and a spotlight.
class SpriteDarkScreen : public Component {
public:
    Ref<SpriteRenderer> _Forescreen, _Backscreen, _Spotlight;
    float _FadeTime = 0.5F;
    Color _ClearColor = kClear;
    Color _ForescreenFadedColor = kBlack.WithAlpha(0.5F);
    Color _BackScreenFadedColor = kBlack.WithAlpha(0.5F);
    Color _SpotlightFadedColor = kBlack.WithAlpha(0.5F);

    void FadeScreenIn();
    void FadeScreenOut();
    void ResetScreen();

    void Describe(Fields& fields) override;
    void OnCreate() override { ResetScreen(); }

private:
    /// Each sprite with its faded colour.
    std::array<std::pair<SpriteRenderer&, Color>, 3> Sprites() const;
};

} // namespace hk
