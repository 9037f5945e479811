/*
 * Reduces the regions of a label map by working on a graph of areas, colour sums and neighbours,
 * so pixels are read once to build it and written once at the end. JoinSmall runs first and
 * JoinAlike after it, both on the same Graph and both stopping at the target count. Joins are
 * recorded in `parent`, through which Merge follows old labels to their survivors and numbers
 * those without gaps.
 */
#include "import/RegionMerger.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <set>
#include <vector>

namespace tintora {

namespace {

// Holds sums, not means, so a join is plain addition: area 2 with sum 20 and area 1 with sum 40
// make area 3 with sum 60, mean 20. `version` counts the regions this one has absorbed, which
// tells JoinAlike when a queued cost is out of date.
struct Region {
    double area = 0;
    double sum[3] = {0, 0, 0};
    std::set<int> neighbours;
    int version = 0;
    bool alive = true;

    double Mean(int c) const { return sum[c] / std::max(1.0, area); }
};

// A possible join with its cost and both versions at the time it was queued. With std::greater,
// the comparison puts the cheapest on top of the queue.
struct Candidate {
    double cost;
    int a, b, versionA, versionB;
    bool operator>(const Candidate& o) const { return cost > o.cost; }
};

double ColourDistance(const Region& a, const Region& b) {
    double d = 0;
    for (int c = 0; c < 3; ++c) {
        const double e = a.Mean(c) - b.Mean(c);
        d += e * e;
    }
    return d;
}

// Favours small regions: at a squared distance of 100, areas 10 and 10 cost 100 / 20 * 100 = 500,
// areas 1 and 100 about 99. Both areas must not be 0 together, which holds for neighbours since
// each has a pixel.
double WardCost(const Region& a, const Region& b) {
    return a.area * b.area / (a.area + b.area) * ColourDistance(a, b);
}

class Graph {
public:
    // Labels index `regions` unchecked, so they must lie in 0..count-1, and `colour` must cover
    // the same pixels.
    Graph(const cv::Mat& labels, int count, const cv::Mat& colour)
        : regions(static_cast<std::size_t>(count)), parent(count) {
        std::iota(parent.begin(), parent.end(), 0);
        for (int y = 0; y < labels.rows; ++y) {
            const int* l = labels.ptr<int>(y);
            const int* below = y + 1 < labels.rows ? labels.ptr<int>(y + 1) : nullptr;
            const cv::Vec3b* c = colour.ptr<cv::Vec3b>(y);
            for (int x = 0; x < labels.cols; ++x) {
                Region& r = regions[static_cast<std::size_t>(l[x])];
                r.area += 1;
                for (int k = 0; k < 3; ++k)
                    r.sum[k] += c[x][k];
                // Looking right and down finds each shared edge once, and Link enters it on both
                // sides. Regions that touch only at a corner are not neighbours.
                if (x + 1 < labels.cols && l[x + 1] != l[x])
                    Link(l[x], l[x + 1]);
                if (below && below[x] != l[x])
                    Link(l[x], below[x]);
            }
        }
        // A label no pixel has (a seed the watershed lost) is no region.
        alive = count;
        // Empty labels must leave the count, or the passes would take them for regions and join
        // real ones below the target.
        for (Region& r : regions)
            if (r.area == 0) {
                r.alive = false;
                --alive;
            }
    }

    // Points the nodes it passes at their grandparents, which shortens later walks: with 3 -> 2 ->
    // 1 -> 0, Find(3) sets 3 -> 1 and returns 0.
    int Find(int i) {
        while (parent[static_cast<std::size_t>(i)] != i)
            i = parent[static_cast<std::size_t>(i)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
        return i;
    }

    // b joins a.
    void Join(int a, int b) {
        // Both must be alive and different. The neighbour sets stay mutual and hold live regions
        // only, which is why the two passes use neighbours without testing `alive`.
        Region& ra = regions[static_cast<std::size_t>(a)];
        Region& rb = regions[static_cast<std::size_t>(b)];
        ra.area += rb.area;
        for (int k = 0; k < 3; ++k)
            ra.sum[k] += rb.sum[k];
        // The loop edits the sets of b's neighbours, never b's own, because no region neighbours
        // itself; the iteration therefore stays valid.
        for (int n : rb.neighbours) {
            Region& rn = regions[static_cast<std::size_t>(n)];
            rn.neighbours.erase(b);
            if (n != a) {
                rn.neighbours.insert(a);
                ra.neighbours.insert(n);
            }
        }
        ra.neighbours.erase(b);
        rb.neighbours.clear();
        rb.alive = false;
        // Marks the queued costs of `a` as outdated, since its area and mean have changed.
        ++ra.version;
        parent[static_cast<std::size_t>(b)] = a;
        --alive;
    }

    std::vector<Region> regions;
    std::vector<int> parent;
    int alive = 0;

private:
    void Link(int a, int b) {
        regions[static_cast<std::size_t>(a)].neighbours.insert(b);
        regions[static_cast<std::size_t>(b)].neighbours.insert(a);
    }
};

void JoinSmall(Graph& g, int minArea, int target) {
    // Smallest first, each into its most alike neighbour.
    std::vector<int> order(g.regions.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return g.regions[a].area < g.regions[b].area; });
    // The order is from the areas at the start, but the test below uses the current one: with
    // minArea 50, a region of 45 that has taken in one of 10 now has 55 and is left alone. A
    // region without neighbours stays, however small.
    for (int i : order) {
        if (g.alive <= target)
            return;
        Region& r = g.regions[static_cast<std::size_t>(i)];
        if (!r.alive || r.area >= minArea || r.neighbours.empty())
            continue;
        int best = -1;
        double bestDistance = 0;
        for (int n : r.neighbours) {
            const double d = ColourDistance(r, g.regions[static_cast<std::size_t>(n)]);
            if (best < 0 || d < bestDistance)
                best = n, bestDistance = d;
        }
        g.Join(best, i);
    }
}

void JoinAlike(Graph& g, int target) {
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    auto push = [&](int a, int b) {
        const Region& ra = g.regions[static_cast<std::size_t>(a)];
        const Region& rb = g.regions[static_cast<std::size_t>(b)];
        queue.push({WardCost(ra, rb), a, b, ra.version, rb.version});
    };
    // Neighbours are mutual, so a < b queues each pair once.
    for (std::size_t a = 0; a < g.regions.size(); ++a)
        if (g.regions[a].alive)
            for (int b : g.regions[a].neighbours)
                if (static_cast<int>(a) < b)
                    push(static_cast<int>(a), b);
    // The queue can run dry first: regions that do not touch cannot join, and then more than
    // `target` remain.
    while (g.alive > target && !queue.empty()) {
        const Candidate c = queue.top();
        queue.pop();
        const Region& ra = g.regions[static_cast<std::size_t>(c.a)];
        const Region& rb = g.regions[static_cast<std::size_t>(c.b)];
        // Outdated entries are dropped here instead of being searched for in the queue. When a
        // region grows, its pairs are queued again at the new cost, so nothing is lost.
        if (!ra.alive || !rb.alive || ra.version != c.versionA || rb.version != c.versionB)
            continue;
        const int keep = ra.area >= rb.area ? c.a : c.b;
        const int gone = keep == c.a ? c.b : c.a;
        g.Join(keep, gone);
        // Only pairs with the grown region have a new cost; the other entries still hold.
        for (int n : g.regions[static_cast<std::size_t>(keep)].neighbours)
            push(keep, n);
    }
}

} // namespace

int RegionMerger::Merge(cv::Mat& labels, int count, const cv::Mat& colour, int target, int minArea) {
    Graph g(labels, count, colour);
    JoinSmall(g, minArea, target);
    JoinAlike(g, target);
    std::vector<int> renumber(static_cast<std::size_t>(count), -1);
    int next = 0;
    // Survivors are numbered in the order they are met. With four labels, 0 joined into 2 and 1
    // empty, label 0 gives its root 2 the number 0, label 1 keeps -1, 2 stays 0 and 3 becomes 1.
    // The -1 never reaches the map, as no pixel has that label.
    for (int i = 0; i < count; ++i) {
        const int root = g.Find(i);
        if (!g.regions[static_cast<std::size_t>(root)].alive)
            continue; // no pixel has it
        if (renumber[static_cast<std::size_t>(root)] < 0)
            renumber[static_cast<std::size_t>(root)] = next++;
        renumber[static_cast<std::size_t>(i)] = renumber[static_cast<std::size_t>(root)];
    }
    for (int y = 0; y < labels.rows; ++y) {
        int* l = labels.ptr<int>(y);
        for (int x = 0; x < labels.cols; ++x)
            l[x] = renumber[static_cast<std::size_t>(l[x])];
    }
    return next;
}

} // namespace tintora
