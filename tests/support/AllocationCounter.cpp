/*
 * Replaces the global new and delete operators with versions built on malloc and free, and counts
 * allocations on threads where an AllocationCounter is alive. The operators and the counters share
 * two thread-local numbers, so a counter has to be created, read and destroyed on one thread and
 * does not see the work of others.
 */
#include "support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// A running total that is never reset. Both numbers start from constants, so they are ready even
// for allocations made before main.
thread_local uint64_t allocations = 0;
thread_local int counters = 0;

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    // Counted before the memory is requested, so a failed attempt counts too.
    if (counters > 0)
        ++allocations;
    // new must not return null for zero bytes, while malloc(0) may, and AllocateOrThrow would take
    // that for a failure.
    if (size == 0)
        size = 1;
    if (alignment > alignof(std::max_align_t)) {
        // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 100 bytes
        // at 64 become 163 / 64 * 64 = 128.
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    return std::malloc(size);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* p = Allocate(size, alignment))
        return p;
    throw std::bad_alloc();
}
}  // namespace

// Replacing every global allocation function is how the test binary sees each `new`; all of
// them pair with free, so no variant may be left to the library (sanitizers check the pairs).
void* operator new(std::size_t n) {
    return AllocateOrThrow(n);
}
void* operator new[](std::size_t n) {
    return AllocateOrThrow(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return AllocateOrThrow(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return AllocateOrThrow(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace testsupport {

AllocationCounter::AllocationCounter() : start(allocations) {
    // A depth rather than a flag, so ending an inner counter does not stop an outer one.
    ++counters;
}
AllocationCounter::~AllocationCounter() {
    --counters;
}
uint64_t AllocationCounter::Count() const {
    return allocations - start;
}

}  // namespace testsupport
