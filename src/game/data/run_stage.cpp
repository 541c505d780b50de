/*
 * Finds the run's stage by searching the scene at each call; nothing is cached between scenes.
 */
#include "game/data/run_stage.h"

#include "engine/scene/node.h"

#include <stdexcept>

namespace hk {

RunStage& RunStage::Current()
{
    auto* stage = Node::FindOfType<RunStage>();
    if (stage == nullptr) {
        throw std::logic_error("the scene has no RunStage");
    }
    return *stage;
}

} // namespace hk
