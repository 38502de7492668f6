#pragma once
// Counting heap allocations. A program that links chaatara_counting_new has
// its global operator new and delete replaced by ones that count every
// allocation made while counting is on: everywhere (benchmarks that time
// whole frames) or on the calling thread only (tests, so that a worker's
// allocations never make a count flaky).
#include <utility>

namespace testsupport {

// The allocations counted since the program started.
long CountedAllocations();
// Counting on every thread, until switched off.
void CountEverywhere(bool on);
// Counting on the calling thread, until switched off.
void CountOnThisThread(bool on);
// Called on each counted allocation (null: none). It must not allocate; an
// allocation it makes anyway is not counted and does not call it again.
void OnCountedAllocation(void (*hook)());

// The allocations that `work` makes on the calling thread.
template <class F>
long AllocationsDuring(F&& work) {
    const long before = CountedAllocations();
    CountOnThisThread(true);
    std::forward<F>(work)();
    CountOnThisThread(false);
    return CountedAllocations() - before;
}

}  // namespace testsupport
