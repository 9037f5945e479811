#pragma once
// ProgressCounter: counts a saved painting's progress (RegionCoverage) off the main thread and
// keeps it beside the painting (ProgressStore). Start copies the region map and the
// painting's alpha (a painting's texture may be let go by the memory budget, the map rebuilt
// for another picture, while the count runs) into buffers reused from one save to the next,
// then a
// worker counts and writes "<picture>.progress.json"; the count reaches the store on the main
// thread, through Qt's event queue, unless the app context it was started in is gone. A
// failed write is logged and leaves the old file whole: the next save counts again.
// Main thread (Start); the work runs on Qt's thread pool, or on the runner a test sets.

#include <functional>
#include <string>

namespace tintora {

class RegionMap;
class Texture2D;

class ProgressCounter {
public:
    using Runner = std::function<void(std::function<void()> work)>;
    // Runs the work given instead of the thread pool (tests); an empty runner restores it.
    static void SetRunner(Runner runner);

    // False, with nothing started, when there are no regions, no readable RGBA painting or
    // no file for the picture (unsafe name, no data folder).
    static bool Start(const std::string& textureName, const RegionMap& regions, const Texture2D& painting);
};

} // namespace tintora
