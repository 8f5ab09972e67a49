/*
 * Keeps the table through which handles find their targets. Constructing a target takes a slot,
 * releasing it empties the slot and puts it on a free list threaded through the slots, and
 * resolving compares generations.
 */
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    RefTarget* target = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

// Slot 0 is the null handle and is never handed out.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};
    uint32_t freeHead = 0;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}
}  // namespace

RefTarget::RefTarget() {
    HandleTable& table = Table();
    if (table.freeHead != 0) {
        slot = table.freeHead;
        table.freeHead = table.slots[slot].nextFree;
    } else {
        slot = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[slot].target = this;
    generation = table.slots[slot].generation;
}

RefTarget::~RefTarget() {
    ReleaseHandle();
}

void RefTarget::ReleaseHandle() {
    // The destructor calls this again after an early release; without the check the slot would
    // join the free list twice.
    if (!alive)
        return;
    alive = false;
    HandleTable& table = Table();
    Slot& s = table.slots[slot];
    s.target = nullptr;
    // A handle taken at generation 1 stops matching once this becomes 2, even after the slot has a
    // new target.
    ++s.generation;
    s.nextFree = table.freeHead;
    table.freeHead = slot;
}

namespace detail {
RefTarget* ResolveHandle(uint32_t slot, uint32_t generation) {
    const Slot& s = Table().slots[slot];
    return s.generation == generation ? s.target : nullptr;
}
}  // namespace detail

}  // namespace engine
