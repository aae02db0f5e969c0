#ifndef ALLOCATIONCOUNTER_H
#define ALLOCATIONCOUNTER_H

// Counts the calls of the global operator new (every form) in a benchmark
// binary: AllocationCounter.cpp replaces them, and only the benchmarks link it.

#include <cstdint>

#include <benchmark/benchmark.h>

// Operator new calls since the program started.
std::uint64_t allocationCount();

// Sets the counter name to allocations per iteration of state.
inline void reportAllocationsPerIteration(benchmark::State& state, const char* name, std::uint64_t allocations)
{
    state.counters[name] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

#endif
