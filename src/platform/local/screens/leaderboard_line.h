#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "platform/local/service_screens.h"

namespace hk {

class Image;
class Text;

/// One place on a leaderboard. The first ranks show a medal instead of their number, and rank 0 a dash.
class LeaderboardLine : public Component {
public:
    void Show(const LeaderboardRow& row);

    void Describe(Fields& fields) override;

private:
    std::vector<Picture> medals;
    Ref<Image> medal;
    Ref<Text> rank;
    Ref<Text> player;
    Ref<Text> score;
    Ref<Node> ownFace;
};

} // namespace hk
