#pragma once
// ArtworkBudget: which pictures keep their full-size artwork in memory. A picture opened for
// painting holds a 2048 x 2048 painting, its outline (or a vector picture's 2048 x 2048
// raster) and the display copies drawn from them, some 64 MiB; kept for the run, every
// different picture opened adds that for good. The budget remembers pictures in the order
// they were last used and, past MaxBytes, lets the least recently used go until the rest fit.
//
// It is only the policy: what a picture holds, whether it may go now and how it goes are the
// caller's (the artwork store's) callbacks, so it knows no texture. The most recently used
// picture is never let go. Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tintora {

class ArtworkBudget {
public:
    using Held = std::function<std::size_t(const std::string& name)>;
    using MayRelease = std::function<bool(const std::string& name)>;
    using Release = std::function<void(const std::string& name)>;

    explicit ArtworkBudget(std::size_t budgetBytes) : maxBytes(budgetBytes) {}

    std::size_t MaxBytes() const { return maxBytes; }
    void SetMaxBytes(std::size_t bytes) { maxBytes = bytes; }

    // `name` was used now (opened, read, saved): it becomes the most recent.
    void Use(const std::string& name);
    // `name` holds nothing any more (deleted): it leaves the order.
    void Forget(const std::string& name);

    // While the pictures hold more than MaxBytes together, releases the least recently used
    // one that may go, oldest first, never the most recent; `held` is asked again after a
    // release (a picture may keep part of its artwork, an unsaved painting). Pictures that
    // hold nothing after it leave the order. Returns the names released, oldest first.
    std::vector<std::string> Trim(const Held& held, const MayRelease& mayRelease, const Release& release);

    // Oldest first.
    const std::deque<std::string>& Order() const { return order; }

private:
    std::size_t maxBytes;
    std::deque<std::string> order;
};

} // namespace tintora
