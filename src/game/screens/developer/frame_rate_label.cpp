/*
 * Averages over at least half a second of unscaled time, then starts counting afresh: 30 frames in
 * 0.5 seconds give 60 FPS.
 */
#include "game/screens/developer/frame_rate_label.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"

namespace hk {

HK_COMPONENT(FrameRateLabel);

void FrameRateLabel::OnFrame()
{
    constexpr float kInterval = 0.5F;
    ++frames;
    seconds += Time::UnscaledDelta();
    if (seconds >= kInterval) {
        GetNode().Get<Text>().text = fmt::format("{:.0f} FPS", static_cast<float>(frames) / seconds);
        frames = 0;
        seconds = 0;
    }
}

} // namespace hk
