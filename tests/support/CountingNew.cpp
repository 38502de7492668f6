/*
 * Replaces the program's global operator new and delete. The forms of new go through three helpers
 * that first count the request and then take memory from malloc or posix_memalign; the forms of
 * delete return it with free, which accepts memory from both. A request is counted when either the
 * thread's own switch or the global one is on.
 */
#include "support/CountingNew.h"

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_everywhere{false};
std::atomic<long> g_allocations{0};
std::atomic<void (*)()> g_hook{nullptr};
thread_local bool t_counting = false;
// Kept per thread, so while one thread is inside the hook, allocations on other threads still
// count.
thread_local bool t_inHook = false;

void Count() {
    // The hook test comes first: an allocation made by the hook would otherwise enter Count again
    // and recurse without end.
    if (t_inHook || !(t_counting || g_everywhere.load(std::memory_order_relaxed))) return;
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (auto* hook = g_hook.load(std::memory_order_relaxed)) {
        t_inHook = true;
        hook();
        t_inHook = false;
    }
}

void* Allocate(std::size_t n) {
    Count();
    // malloc may answer a size of 0 with null, which would look like a failure here, so one byte
    // is asked for instead.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t a) {
    Count();
    void* p = nullptr;
    // posix_memalign refuses alignments smaller than a pointer, so on a 64-bit platform a request
    // for 4 is raised to 8.
    const auto align = std::max(static_cast<std::size_t>(a), sizeof(void*));
    if (posix_memalign(&p, align, n ? n : 1) == 0) return p;
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t n) noexcept {
    Count();
    // Failure is reported as null, because an exception leaving a noexcept function would end the
    // program.
    return std::malloc(n ? n : 1);
}

}  // namespace

namespace testsupport {

long CountedAllocations() {
    return g_allocations.load();
}
void CountEverywhere(bool on) {
    g_everywhere = on;
}
void CountOnThisThread(bool on) {
    t_counting = on;
}
void OnCountedAllocation(void (*hook)()) {
    g_hook = hook;
}

}  // namespace testsupport

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return AllocateOrNull(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return AllocateOrNull(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return AllocateAligned(n, a);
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
