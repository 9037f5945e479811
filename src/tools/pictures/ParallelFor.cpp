/*
 * Hands out indices from one shared atomic counter, so whichever thread is free takes the next;
 * the caller works too, then joins the rest.
 */
#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void ParallelFor::Run(int count, int jobs, const std::function<void(int)>& body) {
    std::atomic<int> next{0};
    const auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            body(i);
        }
    };
    // The caller is counted here; with count 0 it finds no index.
    const int threads = std::clamp(jobs, 1, std::max(1, count));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& thread : pool) {
        thread.join();
    }
}
