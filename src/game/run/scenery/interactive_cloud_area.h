#pragma once

#include "engine/content/template.h"

namespace hk {

class DistanceSpawner;

/// The bank of clouds under the ceiling. It puffs where the hero flies in and out, and reaching it is an achievement.
class InteractiveCloudArea : public Component {
public:
    void EnableSpawner();
    void DisableSpawner();
    void SetIsInteractable(bool isWorldPortalOpen);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(Collider& other) override;
    void OnContactEnd(Collider& other) override;

private:
    bool ReactsTo(const Collider& other) const;
    void Puff(const Template& effect, const Collider& at) const;

    /// The first world's bank waits for the launch to call for it.
    bool _IsFirstLevelClouds = false;
    /// Which row of pictures the puffs show.
    int _CloudRow = 0;
    Template _PuffInParticle;
    Template _PuffOutParticle;
    Ref<DistanceSpawner> _Spawner;
    bool _IsInteractable = false;
};

} // namespace hk
