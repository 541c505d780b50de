#pragma once

#include "engine/content/template.h"
#include "engine/core/event.h"

namespace hk {

struct CameraView;
class BossController;
class LightPortal;
class PortalGenerator;

/// The gate at the end of every world: a shielded entry, a stretch of gel, and a shielded exit.
///
/// One portal serves all worlds. It waits off screen, disabled, until the level enables it; it scrolls by, hiding the
/// change of scenery behind its backdrop; then it parks again with the next world's gel.
class WorldPortal : public Component {
public:
    /// Fired with true when the hero passes the entry, and with false when he passes the exit.
    static inline Event<bool> WorldPortalState;

    /// The area that takes enemies out of the hero's way.
    Ref<Node> enemy_Recycle;
    Ref<PortalGenerator> portalController;
    bool IsWorldPortalOpen = false;

    virtual void Move();
    /// Those of the exit shield, the last thing to leave the screen.
    virtual Bounds GetBounds() const;
    void ShowWorldPortal();
    /// Has what the portal's opening switches on painted ahead, the inside's backdrop the size of the screen among it,
    /// at the size that `world` shows it at.
    void PaintInsideAhead(const CameraView& world) const;
    void HideWorldPortal();
    /// Leaves the recycling area standing where it is, wide enough to clear the screen.
    void IncreaseEnemyReycleObject();
    void ResetEnemyRecycleObject();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    LightPortal& CreateLightPortal(float x);
    float GetBaseSpeed() const;
    void UseLevelSpeedRange();
    void OutBounds();
    void LoadNewLevel();
    void BeginFlash();
    Routine Open();
    Routine Close();

    Ref<Node> background;
    Template lightPortalPrefab;
    Ref<Node> portalReference_1;
    Ref<Node> portalReference_2;
    Ref<BossController> boss;

    /// In tenths of the level's speed.
    float speed = 0;
    Vec3 direction{-1, 0, 0};
    Vec3 movement{};
    bool useClampLevelSpeed = false;
    float minClampLevelSpeed = 0;
    float maxClampLevelSpeed = 0;

    Ref<LightPortal> firstLightPortal;
    Ref<LightPortal> secondLightPortal;
    Ref<Collider> secondPortalShield;
    Vec3 enemy_RecycleInitialLocalPosition{};
    Vec3 enemy_RecycleInitialLocalScale{1};
    bool newLevelLoaded = false;
    /// The run is over for good and the gel is stored.
    bool savedPortal = false;
};

} // namespace hk
