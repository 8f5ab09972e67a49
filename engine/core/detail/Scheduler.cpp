/*
 * Runs coroutines in reusable slots and resumes them when their waits fall due. A started routine
 * runs at once until it first suspends; its wait leaves an entry in a list or heap, and the frame
 * phase that drains it resumes the routine. Finishing frees the slot, and a completed child then
 * resumes its parent. A resume or a frame's destruction can start or stop other routines, so slots
 * are looked up again and entries checked for liveness afterwards.
 */
#include "engine/core/detail/Scheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/detail/FrameClock.h"

namespace engine {

namespace {
Scheduler* current = nullptr;
// Float time steps of 1/60 s do not add up to whole seconds exactly.
constexpr double timeEpsilon = 1e-6;
}  // namespace

// Links are slot indices with 0 for none, so they stay valid when the vector grows. A host's
// routines form a doubly linked list through prevInHost and nextInHost; free slots chain through
// nextFree.
struct Scheduler::Slot {
    Routine::Handle handle{};
    // Raised when the slot is freed: an entry for slot 3, generation 1 goes stale once the slot
    // moves to generation 2.
    uint32_t generation = 1;
    Behaviour* host = nullptr;
    uint32_t parent = 0;
    uint32_t child = 0;
    uint32_t prevInHost = 0;
    uint32_t nextInHost = 0;
    uint32_t nextFree = 0;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
    std::function<bool()> until;
};

Scheduler::Scheduler(const FrameClock& clock) : clock(clock) {
    // Slot 0 is a placeholder that no routine gets, which is what lets index 0 mean none.
    slots.emplace_back();
}

Scheduler::~Scheduler() {
    for (Slot& s : slots) {
        if (s.inUse && s.handle)
            s.handle.destroy();
    }
    if (current == this)
        current = nullptr;
}

Scheduler& Scheduler::Current() {
    return *current;
}
void Scheduler::SetCurrent(Scheduler* scheduler) {
    current = scheduler;
}

uint32_t Scheduler::Allocate(Routine::Handle handle, Behaviour& host, uint32_t parent) {
    uint32_t s = freeHead;
    if (s != 0) {
        freeHead = slots[s].nextFree;
    } else {
        s = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Taken only after the possible emplace_back, which may move the slots and would leave an
    // earlier reference dangling.
    Slot& slot = slots[s];
    slot.handle = handle;
    slot.host = &host;
    slot.parent = parent;
    slot.child = 0;
    slot.inUse = true;
    slot.running = false;
    slot.stopRequested = false;
    slot.prevInHost = 0;
    slot.nextInHost = host.routineHead;
    if (host.routineHead != 0)
        slots[host.routineHead].prevInHost = s;
    host.routineHead = s;
    handle.promise().slot = s;
    ++activeCount;
    return s;
}

Scheduler::Entry Scheduler::EntryFor(uint32_t slot) const {
    return {slot, slots[slot].generation, clock.frameCount};
}

bool Scheduler::IsLive(const Entry& e) const {
    return e.slot != 0 && e.slot < slots.size() && slots[e.slot].inUse &&
           slots[e.slot].generation == e.generation;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return IsLive({handle.slot, handle.generation});
}

RoutineHandle Scheduler::Start(Routine routine, Behaviour& host) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    const uint32_t s = Allocate(h, host, 0);
    // Built before the first resume, because a routine that finishes at once raises the
    // generation. The caller then gets a handle that is already stale.
    const RoutineHandle handle{s, slots[s].generation};
    Resume(s);
    return handle;
}

// The parent is still marked running while its child takes its first steps, so Finish does not
// resume it if the child ends here; the return value tells it to carry on instead.
bool Scheduler::StartChild(Routine::Handle child, uint32_t parentSlot) {
    Behaviour& host = *slots[parentSlot].host;
    const uint32_t c = Allocate(child, host, parentSlot);
    slots[parentSlot].child = c;
    const Entry entry = EntryFor(c);
    Resume(c);
    if (IsLive(entry))
        return true;
    slots[parentSlot].child = 0;
    // A parent stopped meanwhile suspends here and is destroyed by its resumer.
    return slots[parentSlot].stopRequested;
}

void Scheduler::Resume(uint32_t s) {
    Routine::Handle h = slots[s].handle;
    slots[s].running = true;
    h.resume();
    // Looked up only after the resume, since the routine may have started others and made the
    // vector reallocate.
    Slot& slot = slots[s];
    slot.running = false;
    if (h.done() || slot.stopRequested)
        Finish(s, !slot.stopRequested);
}

void Scheduler::Finish(uint32_t s, bool completed) {
    Slot& slot = slots[s];
    const uint32_t parent = slot.parent;
    // A stopped parent can leave behind a child that is still running. Cutting the link keeps that
    // child from resuming whichever routine gets this slot next.
    if (slot.child != 0)
        slots[slot.child].parent = 0;
    // Copied out because the slot is freed before the frame is destroyed, and the frame's
    // destructors may already reuse it.
    Routine::Handle h = slot.handle;
    Behaviour* host = slot.host;
    if (slot.prevInHost != 0) {
        slots[slot.prevInHost].nextInHost = slot.nextInHost;
    } else if (host->routineHead == s) {
        host->routineHead = slot.nextInHost;
    }
    if (slot.nextInHost != 0)
        slots[slot.nextInHost].prevInHost = slot.prevInHost;
    slot.handle = {};
    slot.host = nullptr;
    slot.until = nullptr;
    slot.inUse = false;
    slot.parent = slot.child = 0;
    ++slot.generation;
    slot.nextFree = freeHead;
    freeHead = s;
    --activeCount;
    // Destroying the frame runs the routine's RAII locals, which may start or stop routines.
    h.destroy();
    if (parent != 0 && slots[parent].inUse) {
        slots[parent].child = 0;
        // A stopped child does not wake its parent. A parent marked running is left alone too, as
        // resuming a coroutine that is not suspended is undefined.
        if (completed && !slots[parent].running && !slots[parent].stopRequested)
            Resume(parent);
    }
}

void Scheduler::Stop(RoutineHandle handle) {
    const Entry entry{handle.slot, handle.generation};
    if (!IsLive(entry))
        return;
    const uint32_t child = slots[entry.slot].child;
    // The awaited child goes first, so a chain is stopped from its innermost routine outwards.
    if (child != 0)
        Stop({child, slots[child].generation});
    // Destructors run by the child's stop may have ended this routine already.
    if (!IsLive(entry))
        return;
    // A frame cannot be destroyed while its code executes; Resume sees the flag once control comes
    // back and finishes the routine then.
    if (slots[entry.slot].running) {
        slots[entry.slot].stopRequested = true;
        return;
    }
    Finish(entry.slot, false);
}

void Scheduler::StopAllOf(Behaviour& host) {
    if (host.routineHead == 0)
        return;
    // Collected first because each stop unlinks slots from the list being walked. Children share
    // the host and are listed too; those already stopped with their parent are skipped as stale.
    std::vector<Entry> victims;
    for (uint32_t s = host.routineHead; s != 0; s = slots[s].nextInHost)
        victims.push_back(EntryFor(s));
    for (const Entry& e : victims)
        Stop({e.slot, e.generation});
}

void Scheduler::WaitSeconds(uint32_t slot, float secondsToWait) {
    seconds.push_back(
        {clock.time + secondsToWait, sequence++, clock.frameCount, slot, slots[slot].generation});
    // The standard heap keeps its largest element in front, so the comparison is reversed to put
    // the earliest wake there. Equal wakes go by sequence: of 7 and 8, 7 resumes first.
    std::push_heap(seconds.begin(), seconds.end(), [](const TimedEntry& a, const TimedEntry& b) {
        return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
    });
}

void Scheduler::WaitRealSeconds(uint32_t slot, float secondsToWait) {
    realSeconds.push_back({clock.realtimeSinceStartup + secondsToWait, sequence++, clock.frameCount,
                           slot, slots[slot].generation});
    std::push_heap(realSeconds.begin(), realSeconds.end(),
                   [](const TimedEntry& a, const TimedEntry& b) {
                       return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
                   });
}

void Scheduler::WaitNextFrame(uint32_t slot) {
    nextFrame.push_back(EntryFor(slot));
}
void Scheduler::WaitEndOfFrame(uint32_t slot) {
    endOfFrame.push_back(EntryFor(slot));
}
void Scheduler::WaitPhysicsStep(uint32_t slot) {
    physicsStep.push_back(EntryFor(slot));
}

void Scheduler::WaitUntil(uint32_t slot, std::function<bool()> predicate) {
    slots[slot].until = std::move(predicate);
    until.push_back(EntryFor(slot));
}

void Scheduler::ResumeList(std::vector<Entry>& list) {
    scratch.clear();
    // Swapping empties the list before anything resumes, so a routine that waits again is queued
    // for the next pass and does not disturb this loop.
    std::swap(scratch, list);
    for (const Entry& e : scratch) {
        if (IsLive(e))
            Resume(e.slot);
    }
    scratch.clear();
}

// Resumes due waits, earliest first. A zero-second wait begun in frame 5 is due at once, but the
// frame test holds it until frame 6.
void Scheduler::ResumeTimed(std::vector<TimedEntry>& heap, double now) {
    auto later = [](const TimedEntry& a, const TimedEntry& b) {
        return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
    };
    // Entries pushed during this pass have a later sequence and this frame's number, so they stay.
    while (!heap.empty() && heap.front().wake <= now + timeEpsilon &&
           heap.front().frame < clock.frameCount) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const TimedEntry e = heap.back();
        heap.pop_back();
        if (IsLive({e.slot, e.generation}))
            Resume(e.slot);
    }
}

void Scheduler::ResumePhysicsStepWaits() {
    ResumeList(physicsStep);
}

void Scheduler::ResumeNextFrameWaits() {
    scratch.clear();
    std::swap(scratch, nextFrame);
    for (const Entry& e : scratch) {
        if (!IsLive(e))
            continue;
        // A wait begun in this frame's hooks resumes in the next frame.
        if (e.frame < clock.frameCount) {
            Resume(e.slot);
        } else {
            // Keeps its original frame number: a wait begun in frame 7 is put back during frame 7
            // and resumes in frame 8.
            nextFrame.push_back(e);
        }
    }
    scratch.clear();
}

// The shared scratch list is free again by the time the predicates need it, because the timed
// passes do not use it.
void Scheduler::ResumeFrameWaits() {
    ResumeNextFrameWaits();
    ResumeTimed(seconds, clock.time);
    ResumeTimed(realSeconds, clock.realtimeSinceStartup);
    scratch.clear();
    std::swap(scratch, until);
    for (const Entry& e : scratch) {
        if (!IsLive(e))
            continue;
        if (slots[e.slot].until()) {
            // Cleared before the resume, since the routine may register a new predicate in this
            // slot that a later clear would wipe out.
            slots[e.slot].until = nullptr;
            Resume(e.slot);
        } else {
            until.push_back(e);
        }
    }
    scratch.clear();
}

void Scheduler::ResumeEndOfFrameWaits() {
    ResumeList(endOfFrame);
}

void Scheduler::ScheduleCall(Ref<Behaviour> target, std::function<void(Behaviour&)> call,
                             float delaySeconds) {
    calls.push_back(
        {clock.time + delaySeconds, sequence++, clock.frameCount, target, std::move(call)});
    std::push_heap(calls.begin(), calls.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
    });
}

// Must be paired with the caller's own change to the clock. At time 10 a wait with wake 12.5 has
// 2.5 seconds left; a shift of 4 gives 16.5 at time 14, again 2.5.
void Scheduler::ShiftClock(double scaled, double real) {
    // Adding one amount to every key keeps each heap a heap.
    for (TimedEntry& entry : seconds)
        entry.wake += scaled;
    for (TimedEntry& entry : realSeconds)
        entry.wake += real;
    for (DelayedCall& call : calls)
        call.wake += scaled;
}

void Scheduler::RunDueCalls() {
    auto later = [](const DelayedCall& a, const DelayedCall& b) {
        return a.wake != b.wake ? a.wake > b.wake : a.sequence > b.sequence;
    };
    // Calls scheduled during this pass (a zero delay included) wait for the next frame.
    const uint64_t passStart = sequence;
    // With passStart at 12, a call numbered 12 or higher was added during this pass, so a call
    // that reschedules itself with no delay cannot loop forever.
    while (!calls.empty() && calls.front().wake <= clock.time + timeEpsilon &&
           calls.front().sequence < passStart) {
        std::pop_heap(calls.begin(), calls.end(), later);
        // Moved out and popped before it runs, because the call may schedule others and change the
        // heap. A null target drops the call.
        DelayedCall call = std::move(calls.back());
        calls.pop_back();
        if (Behaviour* target = call.target.get())
            call.call(*target);
    }
}

}  // namespace engine
