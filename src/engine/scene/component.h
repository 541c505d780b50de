#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hk {

class Collider;
class Fields;
class Node;

/// A piece of behaviour on a node. The engine calls the hooks that a component overrides and spends nothing on the
/// others. docs/architecture.md gives their order.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }
    std::string Path() const override;

    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active node, and past `OnEnable`.
    bool IsLive() const { return live; }
    void SetEnabled(bool value);

    /// Removes this component, and not its node, at the end of the frame.
    void Remove();

    /// Runs the routine at once up to its first wait. It ends when the node is deactivated or destroyed, but not when
    /// the component is disabled. On an inactive node nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    /// Spares delayed calls and tweens.
    void StopAllRoutines();

    /// Calls back after scaled seconds, even while the node is inactive. `name` is a literal for `CancelCalls`.
    void CallLater(std::string_view name, float delay, std::function<void()> call);
    void CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// Names the fields that content may set and the actions that it may call; see content/fields.h.
    virtual void Describe(Fields& /*fields*/) {}

    /// When content has set every field of the tree, active or not. For the engine's own components to settle.
    virtual void OnLoaded() {}
    /// At the node's first activation, also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the four hooks that follow.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After routines and tweens: where rigs and particles advance.
    virtual void OnAnimate() {}
    virtual void OnAfterFrame() {}
    /// Reaches every component of the collider's own node, enabled or not.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. When a scene unloads, other nodes may already be gone.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The game is about to end on an error that the player did not choose, such as a broken asset: the last chance to
    /// keep what he would otherwise lose. Before `OnApplicationQuit`.
    virtual void OnApplicationCutShort() {}
    virtual void OnApplicationQuit() {}

    /// True to be created before everything else in a scene that loads.
    virtual bool CreatesFirst() const { return false; }

    bool ListensForContacts() const { return hooks.contacts; }

private:
    friend class Node;
    friend class SceneGraph;
    friend class Scheduler;

    /// The hooks that are called for every live component in turn.
    enum Pass : std::uint8_t { kPhysicsPass, kFramePass, kAnimatePass, kAfterFramePass, kPassCount };

    struct Hooks {
        std::array<bool, kPassCount> passes{};
        bool contacts = false;
    };

    template <class T>
    static constexpr Hooks HooksOf()
    {
        using Plain = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        // clang-format off
        return {{!requires { { &T::OnPhysicsStep } -> std::same_as<Plain>; },
                 !requires { { &T::OnFrame } -> std::same_as<Plain>; },
                 !requires { { &T::OnAnimate } -> std::same_as<Plain>; },
                 !requires { { &T::OnAfterFrame } -> std::same_as<Plain>; }},
                !requires { { &T::OnContact } -> std::same_as<Contact>;
                            { &T::OnContactEnd } -> std::same_as<Contact>; }};
// clang-format on
}

Node* node = nullptr;
Hooks hooks;
std::array<int, kPassCount> passSlots{-1, -1, -1, -1};
int routineCount = 0;
bool enabled = true;
bool created = false;
bool live = false;
bool started = false;
bool doomed = false;
}
;

namespace detail {

/// Whether the components of each concrete type are of some kind, once it has been found out.
class KindAnswers {
public:
    /// `gone` is set once these answers are destroyed, as their thread ends.
    explicit KindAnswers(bool& gone) : gone(gone) {}
    KindAnswers(const KindAnswers&) = delete;
    KindAnswers& operator=(const KindAnswers&) = delete;
    ~KindAnswers() { gone = true; }

    /// Null while it is not known.
    const bool* Find(const std::type_info& type) const
    {
        if (slots.empty()) {
            return nullptr;
        }
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = Start(type) & mask;; slot = (slot + 1) & mask) {
            if (slots[slot].first == &type) {
                return &slots[slot].second;
            }
            if (slots[slot].first == nullptr) {
                return nullptr;
            }
        }
    }
    void Add(const std::type_info& type, bool answer);

private:
    static std::size_t Start(const std::type_info& type)
    {
        // Type records are aligned: the low bits say little.
        constexpr int kAlignmentBits = 4;
        return reinterpret_cast<std::uintptr_t>(&type) >> kAlignmentBits;
    }

    /// Open addressing, never more than half full, so that a search soon meets an empty slot.
    std::vector<std::pair<const std::type_info*, bool>> slots;
    std::size_t count = 0;
    bool& gone;
};

} // namespace detail

/// The component as a `T`, or null: what `dynamic_cast` gives. Nodes are asked for their components of a kind, and
/// drawing for every drawable, all through each frame, and a dynamic cast walks a type's bases comparing their names.
/// For a kind of component, each concrete type's answer is kept, for each thread, after the first cast, and then given
/// by a `static_cast`: the same pointer, since an object that a node holds has one `Component` in it. Other kinds, such
/// as interfaces that components also have, are cast each time.
template <class T>
T* ComponentCast(Component* component)
{
    if constexpr (!std::derived_from<T, Component>) {
        return dynamic_cast<T*>(component);
    } else {
        if (component == nullptr) {
            return nullptr;
        }
        // Plain, so that it outlives the answers: a cast made later as the thread ends is a dynamic one.
        thread_local bool answersGone = false;
        if (answersGone) {
            return dynamic_cast<T*>(component);
        }
        thread_local detail::KindAnswers answers(answersGone);
        const std::type_info& type = typeid(*component);
        if (const bool* known = answers.Find(type)) {
            return *known ? static_cast<T*>(component) : nullptr;
        }
        T* const cast = dynamic_cast<T*>(component);
        answers.Add(type, cast != nullptr);
        return cast;
    }
}

} // namespace hk
