/*
 * Gives each Object a slot in a shared table and an id from a rising counter, and clears the slot
 * on destruction. Slots are reused but ids are not: if id 7 leaves a slot and id 12 moves in, a
 * Lifetime holding 7 sees the mismatch and reports the end.
 */
#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

namespace {

struct Slots {
    std::vector<ObjectId> occupants;
    std::vector<std::uint32_t> free;
    ObjectId lastId = 0;
};

/// Never destroyed, because statics of the game still test their handles while the process ends.
Slots& GetSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Object::Object() {
    Slots& slots = GetSlots();
    if (slots.free.empty()) {
        _lifetime._slot = static_cast<std::uint32_t>(slots.occupants.size());
        slots.occupants.push_back(0);
        // Growing the vector may move its array, so the pointer that every Lifetime reads through
        // must be renewed.
        Lifetime::_occupants = slots.occupants.data();
    } else {
        _lifetime._slot = slots.free.back();
        slots.free.pop_back();
    }
    _lifetime._id = ++slots.lastId;
    slots.occupants[_lifetime._slot] = _lifetime._id;
}

// Runs after the destructors of derived classes, so handles still read as alive during those.
Object::~Object() {
    Slots& slots = GetSlots();
    slots.occupants[_lifetime._slot] = 0;
    slots.free.push_back(_lifetime._slot);
}

void Detail::ThrowDeadRef(bool wasSet) {
    throw std::logic_error(wasSet ? "The object behind this reference has been destroyed"
                                  : "This reference was never set");
}

}  // namespace Engine
