#pragma once

#include <cstddef>

namespace gb::bench {

// Counts the bench binary's heap allocations (the global operator new is replaced in AllocationCounter.cpp).
class AllocationCounter {
public:
    // Allocations made since the program started.
    static std::size_t allocations();
    // Bytes allocated and not yet freed.
    static std::size_t liveBytes();
};

}  // namespace gb::bench
