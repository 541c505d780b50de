#include "engine/physics/physics_world.h"

#include "engine/scene/node.h"

#include <algorithm>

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
    std::erase_if(entries, [](const Entry& entry) {
        if (entry.collider) {
            entry.collider->registered = entry.collider->IsLive();
        }
        return !IsOn(entry.collider);
    });
    for (Entry& entry : entries) {
        const Collider& collider = *entry.collider;
        const Shape shape = collider.WorldShape();
        entry.moved = std::exchange(entry.isNew, false) || shape != entry.shape;
        if (entry.moved) {
            entry.shape = shape;
            entry.box = {shape.center - shape.Extents(), shape.center + shape.Extents()};
        }
        entry.listens = Listens(collider.GetNode());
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

    std::vector<const Entry*> listeners;
    for (const Entry& entry : entries) {
        if (entry.listens) {
            listeners.push_back(&entry);
        }
    }
    // Each pair is met once: from the side that moved, or from the older one when both did.
    const auto test = [&found](const Entry& mover, const Entry& other) {
        if (!BoxesMeet(mover.box, other.box) || (other.moved && other.id <= mover.id) ||
            &mover.collider->GetNode() == &other.collider->GetNode() || !Overlap(mover.shape, other.shape)) {
            return;
        }
        const Entry& older = mover.id < other.id ? mover : other;
        const Entry& newer = mover.id < other.id ? other : mover;
        found.push_back({{older.id, newer.id}, older.collider, newer.collider});
    };
    for (const Entry& mover : entries) {
        if (mover.moved && mover.listens) {
            for (const Entry& other : entries) {
                test(mover, other);
            }
        } else if (mover.moved) {
            for (const Entry* other : listeners) {
                test(mover, *other);
            }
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
