#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace hk {

class Rehearsal;
class Text;

/// One field of the driver's `state`; null where the scene has no such thing. Throws for an unknown name.
nlohmann::json StateField(const Rehearsal& game, std::string_view name);
nlohmann::json WholeState(const Rehearsal& game);

/// The class of the current view; empty when there is none.
std::string CurrentViewName();

/// The text widgets that can be seen now, unless something covers them.
std::vector<const Text*> TextsOnScreen();

} // namespace hk
