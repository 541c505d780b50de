/*
 * Turns a page control's request into a page that exists and shows it on the dots.
 */
#include "game/meta/paging.h"

#include "engine/ui/toggle.h"

namespace hk {

int RequestedPage(int request, int current, int pageCount)
{
    // On page 3 of 3, request 0 gives 4, fails the range check below and leaves 3.
    const int page = request == -1 ? current - 1 : request == 0 ? current + 1 : request;
    return page >= 1 && page <= pageCount ? page : current;
}

void MarkPage(std::span<const Ref<Toggle>> dots, int page)
{
    for (int index = 0; index < std::ssize(dots); ++index) {
        dots[index]->SetOn(index + 1 == page);
    }
}

} // namespace hk
