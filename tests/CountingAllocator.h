#pragma once

// Counts the program's heap allocations through operator new, to show that a frame in steady
// state allocates nothing. It replaces the global operators, so it is included by exactly one
// source file of a program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace counting {
inline std::atomic<long> allocations{0};

inline long Allocations()
{
    return allocations.load(std::memory_order_relaxed);
}
} // namespace counting

void* operator new(std::size_t size)
{
    counting::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Plain delete frees what this one gives, so it is replaced too (sorting takes its buffers here).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    counting::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

// GCC takes free() after a replaced operator new for a mismatch; here it is the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
