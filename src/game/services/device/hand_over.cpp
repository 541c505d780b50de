#include "game/services/device/hand_over.h"

#include "engine/scene/component.h"

namespace hk {
namespace {

/// A desktop's usual double-click time.
constexpr float kSameGestureSeconds = 0.4F;

/// Hand-overs that have started and not yet ended, whichever screen started them.
int handOversUnderWay = 0;

/// Counts a hand-over from its first step to its end, also when its screen goes first and takes it down.
class UnderWay {
public:
    UnderWay() { ++handOversUnderWay; }
    ~UnderWay() { --handOversUnderWay; }
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;
};

Routine Counted(Routine handOver)
{
    const UnderWay underWay;
    co_await std::move(handOver);
    co_await RealSeconds(kSameGestureSeconds);
}

} // namespace

void HandOver(Component& owner, Routine handOver)
{
    if (handOversUnderWay == 0) {
        owner.StartRoutine(Counted(std::move(handOver)));
    }
}

} // namespace hk
