/*
 * Paints a small coloured icon from an outline. Paint thickens the lines, labels the regions
 * between them, lets Grow spread the labels under the lines, has ColourRegions pick a palette
 * entry per region, and then lays the black lines over the fills and scales the result. Grown
 * labels decide which regions are neighbours and what colour lies under a soft line edge, while
 * centres and areas come from the labels before growing.
 */
#include "IconPainter.h"

#include "LineArtRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// Union-find over region indices, for gathering regions that are alike.
class Groups {
public:
    explicit Groups(size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
    int Find(int i) {
        while (parent[size_t(i)] != i) {
            // Each visited node is moved up to its grandparent, which shortens later searches. In
            // the chain 3, 2, 1, 0, Find(3) links 3 to 1, steps to 1 and then reaches 0.
            parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
            i = parent[size_t(i)];
        }
        return i;
    }
    // The smaller index stays the root, so the result does not depend on the merge order.
    void Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a != b) {
            parent[size_t(std::max(a, b))] = std::min(a, b);
        }
    }

private:
    std::vector<int> parent;
};

} // namespace

// Gives each pixel with a negative label the region that reaches it first. If there are no regions
// at all, the labels stay negative.
std::vector<int32_t> IconPainter::Grow(const RegionCounter::Labels& labels) {
    const int w = labels.width;
    const int h = labels.height;
    std::vector<int32_t> grown = labels.label;
    std::vector<int32_t> queue;
    const auto pushNeighbours = [&](int32_t i) {
        const int x = i % w;
        const int y = i / w;
        const int32_t region = grown[size_t(i)];
        // The x tests stop a label from wrapping round to another row: with w = 4, pixel 3 has no
        // right neighbour, though index 4 exists as the start of the next row.
        for (const int32_t j :
             {x > 0 ? i - 1 : -1, y > 0 ? i - w : -1, x + 1 < w ? i + 1 : -1, y + 1 < h ? i + w : -1}) {
            if (j >= 0 && grown[size_t(j)] < 0) {
                // Labelled at the moment it is queued, so no pixel enters the queue twice and the
                // search ends.
                grown[size_t(j)] = region;
                queue.push_back(j);
            }
        }
    };
    // Breadth first from every region pixel at once: the first pass seeds from the regions
    // as labelled, not from pixels it has just reached.
    for (int32_t i = 0; i < int32_t(grown.size()); ++i) {
        if (labels.label[size_t(i)] >= 0) {
            pushNeighbours(i);
        }
    }
    // Goes by index because pushNeighbours appends to the queue during the loop, which could
    // invalidate iterators.
    for (size_t next = 0; next < queue.size(); ++next) {
        pushNeighbours(queue[next]);
    }
    return grown;
}

// Returns a palette index per region, or -1 for regions that touch the border. An empty palette
// gives -1 throughout, which Paint turns into white for enclosed regions.
std::vector<int> IconPainter::ColourRegions(const RegionCounter::Labels& labels,
                                            const std::vector<int32_t>& grown, int paletteSize) {
    const size_t count = labels.areas.size();
    std::vector<int> colour(count, -1);
    if (paletteSize <= 0 || count == 0) {
        return colour;
    }
    const int w = labels.width;
    const int h = labels.height;
    std::vector<double> sumX(count, 0.0), sumY(count, 0.0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int32_t region = labels.label[size_t(y) * w + x];
            if (region >= 0) {
                sumX[size_t(region)] += x;
                sumY[size_t(region)] += y;
            }
        }
    }
    std::vector<int> inside;
    for (size_t r = 0; r < count; ++r) {
        if (!labels.touchesBorder[r]) {
            inside.push_back(int(r));
        }
    }
    // Alike regions: sorted by distance from the centre, compared within a window.
    const double side = std::max(w, h);
    std::vector<double> distance(count, 0.0);
    for (const int r : inside) {
        // The mean pixel position minus the image centre. Pixel indices start at 0, so for w = 5
        // the centre is 2.
        const double cx = sumX[size_t(r)] / double(labels.areas[size_t(r)]) - (w - 1) / 2.0;
        const double cy = sumY[size_t(r)] / double(labels.areas[size_t(r)]) - (h - 1) / 2.0;
        // Dividing by the longer side makes kAlikeDistance a share of the image, whatever its
        // resolution.
        distance[size_t(r)] = std::hypot(cx, cy) / side;
    }
    std::vector<int> byDistance = inside;
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [&](int a, int b) { return distance[size_t(a)] < distance[size_t(b)]; });
    Groups groups(count);
    for (size_t i = 0; i < byDistance.size(); ++i) {
        const int a = byDistance[i];
        for (size_t j = i + 1; j < byDistance.size(); ++j) {
            const int b = byDistance[j];
            // The list is sorted by distance, so once one region is too far out, the rest are too.
            if (distance[size_t(b)] - distance[size_t(a)] > kAlikeDistance) {
                break;
            }
            const double areaA = double(labels.areas[size_t(a)]);
            const double areaB = double(labels.areas[size_t(b)]);
            // Measured against the larger area: 100 and 90 pixels are alike if kAlikeArea is 0.1
            // or more. Joins chain, so two regions can share a group through a third without being
            // alike themselves.
            if (std::abs(areaA - areaB) <= kAlikeArea * std::max(areaA, areaB)) {
                groups.Join(a, b);
            }
        }
    }
    // Neighbouring groups: grown labels that meet across a pixel edge.
    std::vector<uint64_t> edges;
    const auto meet = [&](int32_t a, int32_t b) {
        if (a < 0 || b < 0 || a == b || labels.touchesBorder[size_t(a)] || labels.touchesBorder[size_t(b)]) {
            return;
        }
        // Edges hold group roots, so the joining above must be complete before this runs.
        const auto ga = uint64_t(groups.Find(a));
        const auto gb = uint64_t(groups.Find(b));
        if (ga != gb) {
            // The smaller root goes in the upper 32 bits, so groups 3 and 7 give the same key
            // whichever is met first.
            edges.push_back(std::min(ga, gb) << 32 | std::max(ga, gb));
        }
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int32_t here = grown[size_t(y) * w + x];
            if (x + 1 < w) {
                meet(here, grown[size_t(y) * w + x + 1]);
            }
            if (y + 1 < h) {
                meet(here, grown[size_t(y + 1) * w + x]);
            }
        }
    }
    // Groups meet along many pixels, and unique only removes duplicates that stand next to each
    // other, hence the sort.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::vector<int>> neighbours(count);
    for (const uint64_t edge : edges) {
        const int a = int(edge >> 32);
        const int b = int(edge & 0xffffffffu);
        neighbours[size_t(a)].push_back(b);
        neighbours[size_t(b)].push_back(a);
    }
    std::vector<int64_t> groupArea(count, 0);
    std::vector<int> roots;
    for (const int r : inside) {
        const int root = groups.Find(r);
        // A total of zero marks a root not seen before, which relies on region areas being above
        // zero.
        if (groupArea[size_t(root)] == 0) {
            roots.push_back(root);
        }
        groupArea[size_t(root)] += labels.areas[size_t(r)];
    }
    // The largest groups choose first, while few of their neighbours have a colour. Equal areas
    // keep their order, so the result is repeatable.
    std::stable_sort(roots.begin(), roots.end(),
                     [&](int a, int b) { return groupArea[size_t(a)] > groupArea[size_t(b)]; });
    std::vector<int> groupColour(count, -1);
    std::vector<int64_t> used(size_t(paletteSize), 0);
    for (const int root : roots) {
        std::vector<int> clashes(size_t(paletteSize), 0);
        for (const int other : neighbours[size_t(root)]) {
            if (groupColour[size_t(other)] >= 0) {
                ++clashes[size_t(groupColour[size_t(other)])];
            }
        }
        int best = 0;
        for (int c = 1; c < paletteSize; ++c) {
            // Fewest clashing neighbours wins, then the colour covering the least area so far,
            // then the lower index. With clashes 1, 0, 0 and used areas 0, 500, 200, colour 2 is
            // chosen. When every colour clashes, the least bad one is still taken.
            if (clashes[size_t(c)] < clashes[size_t(best)] ||
                (clashes[size_t(c)] == clashes[size_t(best)] && used[size_t(c)] < used[size_t(best)])) {
                best = c;
            }
        }
        groupColour[size_t(root)] = best;
        used[size_t(best)] += groupArea[size_t(root)];
    }
    for (const int r : inside) {
        colour[size_t(r)] = groupColour[size_t(groups.Find(r))];
    }
    return colour;
}

QImage IconPainter::Paint(const QImage& outline, const std::vector<QRgb>& palette, int lineRadius, int size) {
    // Thickening comes before labelling, so the regions are those left between the thicker lines.
    // Either way the result must have 32-bit pixels, as its rows are read as QRgb below.
    const QImage lines = lineRadius > 0 ? LineArtRaster::Dilate(outline, lineRadius)
                                        : outline.convertToFormat(QImage::Format_ARGB32);
    const RegionCounter::Labels labels = RegionCounter::Label(lines);
    const std::vector<int32_t> grown = Grow(labels);
    const std::vector<int> colour = ColourRegions(labels, grown, int(palette.size()));
    QImage painted(lines.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < lines.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(lines.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(painted.scanLine(y));
        for (int x = 0; x < lines.width(); ++x) {
            const int line = qAlpha(in[x]);
            const int32_t region = grown[size_t(y) * labels.width + x];
            QRgb fill = qRgba(0, 0, 0, 0);
            // Regions open to the border stay transparent, so the icon has no background.
            if (region >= 0 && !labels.touchesBorder[size_t(region)]) {
                fill = colour[size_t(region)] >= 0 ? palette[size_t(colour[size_t(region)])]
                                                   : qRgb(255, 255, 255);
            }
            // Black line over the (opaque or empty) fill, premultiplied.
            const int keep = 255 - line;
            // Line and fill share the pixel's coverage: line alpha 128 over an opaque fill leaves
            // 127 for the fill, 255 in total, and a red of 200 becomes 99.
            const int fillAlpha = qAlpha(fill) * keep / 255;
            out[x] = qRgba(qRed(fill) * fillAlpha / 255, qGreen(fill) * fillAlpha / 255,
                           qBlue(fill) * fillAlpha / 255, line + fillAlpha);
        }
    }
    // Scaling premultiplied pixels keeps clear ones from tinting the edges. An outline that is not
    // square comes out shorter than size on one side.
    return painted.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
