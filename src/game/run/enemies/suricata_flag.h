#pragma once

#include "engine/scene/component.h"

namespace hk {

class MovingObject;
class SuricataAnimationController;

/// The meerkat that holds a flag at the best distance so far. It floats away when the run ends, and drops in on the
/// results of a new record.
class SuricataFlag : public Component {
public:
    Ref<SuricataAnimationController> suricataAnimControl;

    /// Drops from above the camera, wherever `startPosition_Y` is, to the hero.
    void MoveDown(float startPosition_Y, float time);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void AnnounceRecord();
    void Hide();

    Ref<MovingObject> myMovingObject;
    bool isMovingDown = false;
    bool newRecordInstantiated = false;
};

} // namespace hk
