#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

namespace hk {

template <class T>
class Ref;

/// Anything that a `Ref` can point at. Objects live on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Where to look for this object when it causes a fault.
    virtual std::string Path() const;

private:
    template <class>
    friend class Ref;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    /// Slot 0 is never used, so a zeroed `Ref` is empty.
    static std::vector<Slot> slots;

    std::uint32_t slot;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);
void ReportFault(const Object* culprit, const std::exception& error);
} // namespace detail

/// A checked reference: false once its target is destroyed, and throwing when it is used then.
/// `T` may be incomplete wherever the reference is only stored or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target)
    {
        if (const Object* object = target) {
            slot = object->slot;
            generation = Object::slots[slot].generation;
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : slot(other.slot), generation(other.generation)
    {
    }

    /// The target, or null.
    T* Get() const { return static_cast<T*>(Lookup()); }
    explicit operator bool() const { return Lookup() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = Get();
        if (target == nullptr) {
            detail::ThrowEmptyRef(typeid(Ref));
        }
        return *target;
    }

    /// Empty references are equal, whatever they once pointed at.
    bool operator==(const Ref& other) const { return Lookup() == other.Lookup(); }

private:
    template <class>
    friend class Ref;

    Object* Lookup() const
    {
        const Object::Slot& entry = Object::slots[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Runs a hook or a callback. An exception ends only that call, and is logged as a fault of `culprit`; a
/// `ContentError` is kept instead, for the engine to end the game with.
template <class Call>
void Guarded(const Object* culprit, Call&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        detail::ReportFault(culprit, error);
    }
}

} // namespace hk
