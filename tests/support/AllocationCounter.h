#pragma once

#include <cstdint>

namespace testsupport {

/// Counts C++ heap allocations (operator new) made while it lives on this thread.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    uint64_t Count() const;

private:
    uint64_t start;
};

}  // namespace testsupport
