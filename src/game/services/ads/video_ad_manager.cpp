#include "engine/prelude.h"

namespace hk {

/// Marks the ads object.
class VideoAdManager : public Component {};

HK_COMPONENT(VideoAdManager);

} // namespace hk
