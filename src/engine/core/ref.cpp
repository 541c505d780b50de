/*
 * Keeps the table of slots through which a `Ref` finds its object, and reports what guarded calls
 * throw. An object takes a slot when it is built and gives it back when it is destroyed.
 */
#include "engine/core/ref.h"

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

#include <stdexcept>

namespace hk {
namespace {

std::vector<std::uint32_t> freeSlots;

} // namespace

std::vector<Object::Slot> Object::slots(1);

Object::Object()
{
    // A new slot goes through the free list too, so both cases continue alike.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    slot = freeSlots.back();
    freeSlots.pop_back();
    slots[slot].object = this;
}

Object::~Object()
{
    slots[slot].object = nullptr;
    // A reference made earlier holds the old generation, so it stays empty even when another
    // object moves into this slot.
    ++slots[slot].generation;
    freeSlots.push_back(slot);
}

std::string Object::Path() const
{
    return TypeName(typeid(*this));
}

void detail::ThrowEmptyRef(const std::type_info& refType)
{
    throw std::logic_error("used an empty " + TypeName(refType));
}

void detail::ReportFault(const Object* culprit, const std::exception& error)
{
    // Kept for the main thread to throw again, and so not counted as a fault.
    if (const auto* content = dynamic_cast<const ContentError*>(&error)) {
        KeepContentError(*content);
        return;
    }
    log::Fault("{}: {}", culprit != nullptr ? culprit->Path() : "engine", error.what());
}

} // namespace hk
