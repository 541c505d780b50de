#pragma once

#include "engine/scene/component.h"

namespace hk {

class ParticleSystem;

/// A bolt of the jetpack ace. It charges in his hand, and then flies at a point behind the hero, about his height.
class JetpackBullet : public Component {
public:
    void SetLifeTime(float seconds) { lifeTime = seconds; }
    /// Starts it charging there.
    void SetBullePosition(Node& point);

    void Describe(Fields& fields) override;
    void OnEnable() override { PlayBullet(); }
    void OnFrame() override;
    void OnDisable() override { StopBullet(); }

private:
    void PlayBullet();
    void StopBullet();
    void Shot();
    void Desactivate();

    float lifeTime = 0;
    Ref<Node> bulletPosition;
    bool chargeBullet = false;
    Ref<ParticleSystem> _Bullet;
};

} // namespace hk
