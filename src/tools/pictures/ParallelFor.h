#pragma once

#include <functional>

// Runs body(i) for i in [0, count) on up to `jobs` threads, each index exactly once, and
// returns when all are done. Bodies must not share mutable state without their own locking.
class ParallelFor {
public:
    static void Run(int count, int jobs, const std::function<void(int)>& body);
};
