#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
struct FrameClock;

/// Owns every started routine and the delayed calls, and resumes them in their frame phases.
/// Waiting entries are (slot, generation) pairs, so a stopped routine's entries simply go stale.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler of the current world; awaiters register with it.
    static Scheduler& Current();
    static void SetCurrent(Scheduler* scheduler);

    RoutineHandle Start(Routine routine, Behaviour& host);
    /// Stops a routine (and the child it awaits). A routine that is running right now is destroyed
    /// at its next suspension.
    void Stop(RoutineHandle handle);
    void StopAllOf(Behaviour& host);
    bool IsRunning(RoutineHandle handle) const;
    /// Routines started and not yet ended.
    size_t ActiveCount() const { return activeCount; }

    /// A call of `call` on `target` after `delaySeconds` of scaled time.
    void ScheduleCall(Ref<Behaviour> target, std::function<void(Behaviour&)> call,
                      float delaySeconds);

    // Frame phases, called by the world.
    void ResumePhysicsStepWaits();
    void ResumeFrameWaits();
    void RunDueCalls();
    void ResumeEndOfFrameWaits();

    /// The clock is about to move by `scaled` and `real` seconds: every timed wait and delayed
    /// call moves with it, keeping the time it has left.
    void ShiftClock(double scaled, double real);

    // Used by the awaiters.
    void WaitSeconds(uint32_t slot, float seconds);
    void WaitRealSeconds(uint32_t slot, float seconds);
    void WaitNextFrame(uint32_t slot);
    void WaitEndOfFrame(uint32_t slot);
    void WaitPhysicsStep(uint32_t slot);
    void WaitUntil(uint32_t slot, std::function<bool()> predicate);
    /// Starts `child` at once under the host of `parentSlot`; true when the parent must suspend.
    bool StartChild(Routine::Handle child, uint32_t parentSlot);

private:
    struct Slot;
    struct Entry {
        uint32_t slot;
        uint32_t generation;
        // The frame in which the wait began (next-frame waits resume in a later one).
        uint64_t frame = 0;
    };
    struct TimedEntry {
        double wake;
        uint64_t sequence;
        uint64_t frame;
        uint32_t slot;
        uint32_t generation;
    };
    struct DelayedCall {
        double wake;
        uint64_t sequence;
        uint64_t frame;
        Ref<Behaviour> target;
        std::function<void(Behaviour&)> call;
    };

    uint32_t Allocate(Routine::Handle handle, Behaviour& host, uint32_t parent);
    void Resume(uint32_t slot);
    void Finish(uint32_t slot, bool completed);
    Entry EntryFor(uint32_t slot) const;
    bool IsLive(const Entry& entry) const;
    void ResumeList(std::vector<Entry>& list);
    void ResumeNextFrameWaits();
    void ResumeTimed(std::vector<TimedEntry>& heap, double now);

    const FrameClock& clock;
    std::vector<Slot> slots;
    uint32_t freeHead = 0;
    size_t activeCount = 0;
    uint64_t sequence = 0;
    std::vector<Entry> nextFrame, endOfFrame, physicsStep, until, scratch;
    std::vector<TimedEntry> seconds, realSeconds;
    std::vector<DelayedCall> calls;
};

}  // namespace engine
