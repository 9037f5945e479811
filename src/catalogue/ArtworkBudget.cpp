/*
 * Keeps picture names in a queue from least to most recently used. Use and Forget maintain it;
 * Trim walks it from the old end, releasing through the caller's callbacks.
 */
#include "catalogue/ArtworkBudget.h"

#include <algorithm>

namespace tintora {

void ArtworkBudget::Use(const std::string& name) {
    // Dropping the old entry first keeps each name in the queue once.
    Forget(name);
    order.push_back(name);
}

void ArtworkBudget::Forget(const std::string& name) {
    if (auto it = std::find(order.begin(), order.end(), name); it != order.end())
        order.erase(it);
}

std::vector<std::string> ArtworkBudget::Trim(const Held& held, const MayRelease& mayRelease,
                                             const Release& release) {
    std::vector<std::string> released;
    std::size_t total = 0;
    for (const auto& name : order)
        total += held(name);
    for (auto it = order.begin(); total > maxBytes && order.size() > 1 && it + 1 != order.end();) {
        const std::string name = *it;
        if (!mayRelease(name)) {
            ++it;
            continue;
        }
        const std::size_t before = held(name);
        release(name);
        const std::size_t after = held(name);
        // The min calls stop the unsigned subtraction from wrapping: going from 100 bytes to 64
        // takes 36 off total, and growth takes 0.
        total -= std::min(before - std::min(after, before), total);
        released.push_back(name);
        if (after == 0)
            it = order.erase(it);
        else
            ++it;
    }
    return released;
}

} // namespace tintora
