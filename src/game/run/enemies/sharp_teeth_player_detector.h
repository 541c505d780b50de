#pragma once

#include "engine/scene/component.h"

namespace hk {

class SharpTeethEnemy;

/// The wider trigger around a biter, which sets off its bite.
class SharpTeethPlayerDetector : public Component {
public:
    void EnableDetector();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnContact(Collider& other) override;
    void OnDisable() override;

private:
    Ref<SharpTeethEnemy> sharpTeethEnemy;
    Ref<Collider> myCollider2D;
};

} // namespace hk
