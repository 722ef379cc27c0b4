/*
 * Replaces the global operator new and delete so that heap use made through them is tallied in two
 * process-wide atomics, one of allocations made and one of bytes still held. The new forms go
 * through allocate and the delete forms through release, which share the counters that
 * AllocationCounter reads. Direct malloc calls are not counted.
 */
#include "AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gAllocations{0};
std::atomic<std::size_t> gLiveBytes{0};

void* allocate(std::size_t size, std::size_t alignment) {
    // A zero-byte new must still return a non-null pointer, while malloc(0) may return null and
    // would look like a failure here.
    if (size == 0) size = 1;
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 163 / 64 * 64 = 128. The plain forms pass 0 and so take malloc.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // Counts the block's usable size, which may exceed the request; release asks for the same
    // figure, so the two cancel without a stored header.
    gLiveBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
    return p;
}

void release(void* p) noexcept {
    if (!p) return;
    // The size must be read before free, after which the block may no longer be queried.
    gLiveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

namespace gb::bench {

std::size_t AllocationCounter::allocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

std::size_t AllocationCounter::liveBytes() {
    return gLiveBytes.load(std::memory_order_relaxed);
}

}  // namespace gb::bench

void* operator new(std::size_t size) {
    return allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
// free also takes blocks from aligned_alloc, so the alignment needs no path of its own.
void operator delete(void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}
