#pragma once

#include "engine/render/picture.h"
#include "platform/local/screens/service_screen.h"
#include "platform/services/ad_service.h"

namespace hk {

class Image;
class Text;

/// The bundled ad: a poster and, when it is a rewarded one, a countdown that runs only while the player is looking.
class AdCard : public ServiceScreen {
public:
    /// `serial` picks the poster, so that they take turns.
    void Play(AdKind kind, std::size_t serial, std::function<void(bool watched)> closedCallback);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void OnClosed() override { onClosed(secondsLeft <= 0); }
    void ShowCountdown();

    float rewardSeconds = 0;
    std::vector<Picture> posters;
    Ref<Image> poster;
    Ref<Node> reward;
    Ref<Image> bar;
    Ref<Text> countdown;
    Ref<Node> earnedMark;
    /// Laid over the close button once closing costs nothing.
    Ref<Node> readyFace;

    float secondsLeft = 0;
    std::function<void(bool)> onClosed;
};

} // namespace hk
