#include "engine/core/content_error.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>

namespace hk {
namespace {

std::mutex keeping;
std::string kept;
/// Asked at every step of every frame, so without the lock.
std::atomic<bool> isKept = false;

} // namespace

void detail::KeepContentError(const ContentError& error)
{
    const std::scoped_lock lock(keeping);
    if (!isKept) {
        kept = error.what();
        isKept = true;
    }
}

void detail::ThrowKeptContentError()
{
    if (isKept) {
        throw ContentError(TakeKeptContentError());
    }
}

std::string detail::TakeKeptContentError()
{
    const std::scoped_lock lock(keeping);
    isKept = false;
    return std::exchange(kept, {});
}

} // namespace hk
