#pragma once

#include "engine/core/ref.h"

namespace hk {

/// A callback for a hosted service that calls `method` on `owner`, unless the owner is gone by the time of the answer.
template <class T, class Method>
auto WhileAlive(T* owner, Method method)
{
    return [owner = Ref<T>(owner), method](const auto&... answer) {
        if (owner) {
            Guarded(owner.Get(), [&] { (owner.Get()->*method)(answer...); });
        }
    };
}

} // namespace hk
