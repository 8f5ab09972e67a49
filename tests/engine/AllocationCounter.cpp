/*
 * Replaces the global `new` and `delete` with `malloc` and `free`, counting a thread's allocations
 * while a counter lives on it. Each counter keeps the running total from its construction and
 * reports the difference, so counters can nest. Build, read and destroy a counter on one thread,
 * since the totals are per thread.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local uint64_t allocations = 0;
thread_local int counters = 0;

void* Allocate(std::size_t size) {
    if (counters > 0)
        ++allocations;
    // `malloc(0)` may return null, which would look like a failure here.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
}  // namespace

// Replacing the global allocation functions is how the test binary sees every `new`.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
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

namespace testsupport {

AllocationCounter::AllocationCounter() : start(allocations) {
    ++counters;
}
AllocationCounter::~AllocationCounter() {
    --counters;
}
uint64_t AllocationCounter::Count() const {
    return allocations - start;
}

}  // namespace testsupport
