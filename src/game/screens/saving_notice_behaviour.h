#pragma once

#include "engine/scene/component.h"
#include "game/screens/localized_text.h"

namespace hk {

class Text;

/// Tells the player, over every screen, that his progress cannot be saved for as long as that lasts. It takes no
/// input, so play goes on beneath it. The first copy lives on from scene to scene; later ones destroy their nodes.
class SavingNoticeBehaviour : public Component {
public:
    static inline Ref<SavingNoticeBehaviour> instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void ShowInTheChosenLanguage();

    Ref<Node> notice;
    Ref<Text> label;
    TextKey message;
};

} // namespace hk
