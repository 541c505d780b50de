#include "engine/physics/physics_world.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <limits>

namespace hk {
namespace {

bool IsOn(const Ref<Collider>& collider)
{
    return collider && collider->IsLive();
}

bool Listens(const Node& node)
{
    const auto components = node.Components();
    return std::any_of(components.begin(), components.end(),
                       [](const auto& component) { return component->ListensForContacts(); });
}

bool BoxesMeet(const Rect& a, const Rect& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void Tell(const Collider& own, Collider& other, void (Component::*hook)(Collider&))
{
    const Node& node = own.GetNode();
    for (std::size_t index = 0; index < node.Components().size(); ++index) {
        if (Component* component = node.Components()[index].get(); component->ListensForContacts()) {
            Guarded(component, [&] { (component->*hook)(other); });
        }
    }
}

} // namespace

void PhysicsWorld::Add(Body& body)
{
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body)
{
    std::erase(bodies, &body);
}

void PhysicsWorld::Add(Collider& collider)
{
    if (!std::exchange(collider.registered, true)) {
        entries.push_back({collider, ++lastId});
    }
}

void PhysicsWorld::Step(float seconds)
{
    for (Body* body : bodies) {
        body->Step(seconds);
    }
    RefreshEntries();

    const std::vector<Contact> before = std::exchange(contacts, FindContacts());
    std::vector<Contact> ended;
    std::vector<Contact> begun;
    std::set_difference(before.begin(), before.end(), contacts.begin(), contacts.end(), std::back_inserter(ended));
    std::set_difference(contacts.begin(), contacts.end(), before.begin(), before.end(), std::back_inserter(begun));

    for (const Contact& contact : ended) {
        if (contact.a && contact.b) {
            Notify(contact, &Component::OnContactEnd);
        }
    }
    for (const Contact& contact : begun) {
        if (IsOn(contact.a) && IsOn(contact.b)) {
            Notify(contact, &Component::OnContact);
        } else {
            std::erase_if(contacts, [&](const Contact& kept) { return kept.ids == contact.ids; });
            // Tested afresh, should the collider be back on by the next step.
            for (Entry& entry : entries) {
                entry.isNew |= entry.id == contact.ids.first;
            }
        }
    }
    for (Body* body : bodies) {
        body->EndStep();
    }
}

void PhysicsWorld::RefreshEntries()
{
    // The entries of colliders that are off go, and the sweep follows the others to their new places.
    constexpr std::size_t kGone = -1;
    std::vector<std::size_t> places(entries.size(), kGone);
    std::size_t kept = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        if (entry.collider) {
            entry.collider->registered = entry.collider->IsLive();
        }
        if (IsOn(entry.collider)) {
            places[index] = kept;
            if (kept != index) {
                entries[kept] = std::move(entry);
            }
            ++kept;
        }
    }
    if (kept != entries.size()) {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
        std::erase_if(sweep, [&](Span& span) { return (span.index = places[span.index]) == kGone; });
    }

    glm::dvec2 sum{};
    glm::dvec2 squares{};
    for (Entry& entry : entries) {
        const Collider& collider = *entry.collider;
        const Shape shape = collider.WorldShape();
        // A collider whose node begins or stops listening is tested afresh, as if it had moved: its pairs with those
        // that stay still may begin or end.
        const bool listens = Listens(collider.GetNode());
        entry.moved = std::exchange(entry.isNew, false) || shape != entry.shape || listens != entry.listens;
        if (entry.moved) {
            entry.shape = shape;
            entry.box = {shape.center - shape.Extents(), shape.center + shape.Extents()};
        }
        entry.listens = listens;
        sum += glm::dvec2(shape.center);
        squares += glm::dvec2(shape.center) * glm::dvec2(shape.center);
    }
    // Along the axis on which the colliders lie further apart, fewer pairs lie side by side. The axis changes only for
    // one that is much better, since a change sorts all afresh.
    const glm::dvec2 spread = squares * static_cast<double>(entries.size()) - sum * sum;
    if (spread[1 - axis] > 2 * spread[axis]) {
        axis = 1 - axis;
    }
    SortSweep();
}

void PhysicsWorld::SortSweep()
{
    // The entries that came since the last step are the last ones.
    for (std::size_t index = sweep.size(); index < entries.size(); ++index) {
        sweep.push_back({.index = index});
    }
    for (Span& span : sweep) {
        const Rect& box = entries[span.index].box;
        // A box with no place meets nothing, and would not sort: it goes to the end, and reaches nothing.
        const bool lost = glm::any(glm::isnan(box.min)) || glm::any(glm::isnan(box.max));
        span.low = lost ? std::numeric_limits<float>::infinity() : box.min[axis];
        span.high = lost ? -std::numeric_limits<float>::infinity() : box.max[axis];
    }
    // The order of the last step is nearly right, since most colliders move little: an insertion sort mends it in
    // about the time it takes to read it. It gives up for a full sort once it has done more than a few moves an entry.
    std::size_t budget = 8 * sweep.size();
    for (auto next = sweep.begin(); next != sweep.end(); ++next) {
        const Span span = *next;
        auto hole = next;
        for (; hole != sweep.begin() && span.low < (hole - 1)->low && budget > 0; --hole, --budget) {
            *hole = *(hole - 1);
        }
        *hole = span;
        if (budget == 0) {
            std::sort(sweep.begin(), sweep.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
            break;
        }
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const
{
    std::vector<Contact> found;
    for (const Contact& contact : contacts) {
        const Entry* a = FindEntry(contact.ids.first);
        const Entry* b = FindEntry(contact.ids.second);
        if (a != nullptr && b != nullptr && !a->moved && !b->moved) {
            found.push_back(contact);
        }
    }

    // Each pair that lies side by side on the axis of the sweep is met once.
    for (std::size_t first = 0; first < sweep.size(); ++first) {
        const Entry& a = entries[sweep[first].index];
        for (std::size_t second = first + 1; second < sweep.size() && sweep[second].low <= sweep[first].high;
             ++second) {
            const Entry& b = entries[sweep[second].index];
            if ((!a.moved && !b.moved) || (!a.listens && !b.listens) || !BoxesMeet(a.box, b.box) ||
                &a.collider->GetNode() == &b.collider->GetNode() || !Overlap(a.shape, b.shape)) {
                continue;
            }
            const Entry& older = a.id < b.id ? a : b;
            const Entry& newer = a.id < b.id ? b : a;
            found.push_back({{older.id, newer.id}, older.collider, newer.collider});
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

const PhysicsWorld::Entry* PhysicsWorld::FindEntry(std::uint64_t id) const
{
    const auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                        [](const Entry& entry, std::uint64_t value) { return entry.id < value; });
    return found != entries.end() && found->id == id ? &*found : nullptr;
}

void PhysicsWorld::Notify(const Contact& contact, void (Component::*hook)(Collider&))
{
    Tell(*contact.a, *contact.b, hook);
    Tell(*contact.b, *contact.a, hook);
}

void PhysicsWorld::Interpolate(float progress)
{
    for (Body* body : bodies) {
        body->Interpolate(progress);
    }
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const
{
    return a.IsLive() && b.IsLive() && std::any_of(contacts.begin(), contacts.end(), [&](const Contact& contact) {
               return (contact.a.Get() == &a && contact.b.Get() == &b) ||
                      (contact.a.Get() == &b && contact.b.Get() == &a);
           });
}

std::vector<Collider*> PhysicsWorld::OnLayer(std::string_view layer) const
{
    std::vector<Collider*> found;
    for (const Entry& entry : entries) {
        if (IsOn(entry.collider) && (layer.empty() || entry.collider->GetNode().layer == layer)) {
            found.push_back(entry.collider.Get());
        }
    }
    return found;
}

} // namespace hk
