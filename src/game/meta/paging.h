// What the windows with several pages have in common. Pages count from 1.
#pragma once

#include "engine/core/ref.h"

#include <span>

namespace hk {

class Toggle;

/// The page that a page control leads to: -1 asks for the previous one, 0 for the next, and a page's number for that
/// page. A request that leads nowhere gives `current`.
int RequestedPage(int request, int current, int pageCount);
/// Switches the page's dot on, and the others off.
void MarkPage(std::span<const Ref<Toggle>> dots, int page);

} // namespace hk
