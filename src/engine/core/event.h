#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <vector>

namespace hk {

/// A list of subscribers. Firing goes through them as they were when it began, and skips the dead.
template <class... Args>
class Event {
public:
    void Subscribe(Object* owner, std::function<void(Args...)> handler)
    {
        std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.owner; });
        subscribers.push_back({owner, std::move(handler)});
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method)
    {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of that owner.
    void Unsubscribe(const Object* owner)
    {
        std::erase_if(subscribers, [owner](const Subscriber& subscriber) { return subscriber.owner.Get() == owner; });
    }

    void Fire(Args... args) const
    {
        const std::vector<Subscriber> snapshot = subscribers;
        for (const Subscriber& subscriber : snapshot) {
            if (const Object* owner = subscriber.owner.Get()) {
                Guarded(owner, [&] { subscriber.handler(args...); });
            }
        }
    }

private:
    struct Subscriber {
        Ref<Object> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Subscriber> subscribers;
};

} // namespace hk
