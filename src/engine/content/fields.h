#pragma once

#include "engine/content/read.h"

#include <functional>
#include <string_view>

namespace hk {

/// What a component shows its fields and actions to, once, in `Describe`; loading, copying and binding all use that.
///
///     HK_COMPONENT(Door);
///
///     void Door::Describe(Fields& fields)
///     {
///         Portal::Describe(fields);
///         HK_FIELDS(fields, speed, hinge, sounds);
///         HK_ACTIONS(fields, Open, Slam);
///     }
class Fields {
public:
    /// A field without its type.
    struct Slot {
        void* address;
        void (*read)(const Data& data, void* address, Node& owner);
        void (*assign)(void* address, const void* source);
    };

    /// Reads an action's argument and then, unless it is only being checked, makes the call.
    using Caller = std::function<void(const Data& argument, Node& sender, bool call)>;

    template <class T>
    void Field(std::string_view name, T& value)
    {
        OnField(
            name,
            {&value, [](const Data& data, void* address, Node& owner) { Read(data, *static_cast<T*>(address), owner); },
             [](void* address, const void* source) { *static_cast<T*>(address) = *static_cast<const T*>(source); }});
    }

    template <class T, class Owner, class Result>
    void Action(std::string_view name, T* self, Result (Owner::*method)())
    {
        if (WantsAction(name)) {
            OnAction([=](const Data& /*argument*/, Node& /*sender*/, bool call) {
                if (call) {
                    (self->*method)();
                }
            });
        }
    }

    /// The parameter is anything that a field can be, or a reference to a node or a component.
    template <class T, class Owner, class Result, class Parameter>
    void Action(std::string_view name, T* self, Result (Owner::*method)(Parameter))
    {
        if (WantsAction(name)) {
            OnAction([=](const Data& argument, Node& sender, bool call) {
                auto value = ReadArgument<std::remove_cvref_t<Parameter>>(argument, sender);
                if (call) {
                    if constexpr (std::derived_from<std::remove_cvref_t<Parameter>, Object>) {
                        (self->*method)(*value);
                    } else {
                        (self->*method)(value);
                    }
                }
            });
        }
    }

    /// Sets the fields that `describe` names from a map; any other key of it is an error.
    static void Load(const Data& map, Node& owner, const std::function<void(Fields&)>& describe);

protected:
    ~Fields() = default;

    virtual void OnField(std::string_view /*name*/, const Slot& /*slot*/) {}
    virtual bool WantsAction(std::string_view /*name*/) { return false; }
    virtual void OnAction(const Caller& /*caller*/) {}

private:
    template <class T>
    static auto ReadArgument(const Data& argument, Node& sender)
    {
        if constexpr (std::derived_from<T, Object>) {
            return ReadArgument<Ref<T>>(argument, sender);
        } else {
            T value{};
            // An argument that no file gave is the sender's own value, which cannot name a node.
            constexpr bool kIsReference = requires { value.Get(); };
            Read(kIsReference && argument.file.empty() ? Data::Scalar(".", argument) : argument, value, sender);
            return value;
        }
    }
};

template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
void Read(const Data& data, T& record, Node& owner)
{
    Fields::Load(data, owner, [&record](Fields& fields) { record.Describe(fields); });
}

namespace detail {
bool RegisterComponent(std::string_view name, Component& (*add)(Node&));
}

} // namespace hk

/// Lets content use a component type under its own name. Goes in the type's source file.
#define HK_COMPONENT(Type)                                                                                             \
    [[maybe_unused]] static const bool k##Type##IsRegistered =                                                         \
        ::hk::detail::RegisterComponent(#Type, [](::hk::Node& node) -> ::hk::Component& { return node.Add<Type>(); })

/// Describes up to 64 members under their own names.
#define HK_FIELDS(fields, ...) HK_RESCAN(HK_EACH(HK_ONE_FIELD, fields, __VA_ARGS__)) static_cast<void>(0)
#define HK_ACTIONS(fields, ...) HK_RESCAN(HK_EACH(HK_ONE_ACTION, fields, __VA_ARGS__)) static_cast<void>(0)

#define HK_ONE_FIELD(fields, name) fields.Field(#name, name);
#define HK_ONE_ACTION(fields, name) fields.Action(#name, this, &std::remove_pointer_t<decltype(this)>::name);
#define HK_EACH(macro, fields, first, ...)                                                                             \
    macro(fields, first) __VA_OPT__(HK_EACH_AGAIN HK_PARENS(macro, fields, __VA_ARGS__))
#define HK_EACH_AGAIN() HK_EACH
#define HK_PARENS ()
#define HK_RESCAN(...) HK_RESCAN16(HK_RESCAN16(HK_RESCAN16(HK_RESCAN16(__VA_ARGS__))))
#define HK_RESCAN16(...) HK_RESCAN4(HK_RESCAN4(HK_RESCAN4(HK_RESCAN4(__VA_ARGS__))))
#define HK_RESCAN4(...) HK_RESCAN1(HK_RESCAN1(HK_RESCAN1(HK_RESCAN1(__VA_ARGS__))))
#define HK_RESCAN1(...) __VA_ARGS__
