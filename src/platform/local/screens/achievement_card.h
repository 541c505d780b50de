#pragma once

#include "engine/scene/component.h"
#include "platform/local/service_screens.h"

namespace hk {

class Image;
class Text;

/// One achievement, in the list or in a pop-up.
class AchievementCard : public Component {
public:
    void Show(const AchievementRow& achievement);

    void Describe(Fields& fields) override;

private:
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Node> unlockedFace;
    Ref<Node> lock;
    float lockedIconAlpha = 1;
};

} // namespace hk
