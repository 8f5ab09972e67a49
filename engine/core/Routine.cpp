#include "engine/core/Routine.h"

#include <new>

#include "engine/core/detail/Scheduler.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Routine frames are recycled by size class: chains that start a fresh routine every frame would
// otherwise allocate every frame. Sanitizer builds use the heap so that misuse stays visible.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool poolFrames = false;
#else
constexpr bool poolFrames = true;
#endif
constexpr std::size_t classBytes = 64;
constexpr std::size_t classCount = 32;

struct FreeNode {
    FreeNode* next;
};
FreeNode* freeLists[classCount] = {};

std::size_t ClassOf(std::size_t size) {
    return (size + classBytes - 1) / classBytes;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (poolFrames && c < classCount) {
        if (FreeNode* node = freeLists[c]) {
            freeLists[c] = node->next;
            return node;
        }
        return ::operator new(c* classBytes);
    }
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (poolFrames && c < classCount) {
        auto* node = static_cast<FreeNode*>(frame);
        node->next = freeLists[c];
        freeLists[c] = node;
        return;
    }
    ::operator delete(frame);
}

void Routine::promise_type::unhandled_exception() noexcept {
    // The engine and the game are built without exceptions; only code built with them (a test's
    // own routine) can end up here. Such a routine ends and the game goes on.
    Log::Error("routine failed");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle)
            handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    return Scheduler::Current().StartChild(child, parent.promise().slot);
}

void Seconds::await_suspend(Routine::Handle h) const {
    Scheduler::Current().WaitSeconds(h.promise().slot, seconds);
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    Scheduler::Current().WaitRealSeconds(h.promise().slot, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Scheduler::Current().WaitNextFrame(h.promise().slot);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    Scheduler::Current().WaitEndOfFrame(h.promise().slot);
}

void NextPhysicsStep::await_suspend(Routine::Handle h) const {
    Scheduler::Current().WaitPhysicsStep(h.promise().slot);
}

void Until::await_suspend(Routine::Handle h) {
    Scheduler::Current().WaitUntil(h.promise().slot, std::move(predicate));
}

}  // namespace engine
