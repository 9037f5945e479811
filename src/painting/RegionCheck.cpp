/*
 * Counts the regions of each picture given and prints one line for it, optionally saving the
 * region map as an image. RunRegionCheck checks the arguments, then gives each file to CountOne,
 * which reads it, has the outline built, runs the region build on that and measures the result. A
 * failure is reported and remembered in the exit code, but does not stop the files that follow.
 */
#include "painting/RegionCheck.h"

#include "engine/core/AppContext.h"
#include "painting/ColoringBookMasker.h"
#include "painting/PictureOutline.h"
#include "painting/RegionMap.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <iostream>

namespace tintora {

namespace {

bool WriteMap(const RegionMap& map, const std::string& file, std::ostream& err) {
    // Ids are stored directly as grey values, so 65535 is the highest that fits; the cast below
    // would wrap 65536 to 0, the value of a line.
    if (map.RegionCount() > 0xFFFF) {
        err << file << ": " << map.RegionCount() << " regions do not fit a 16-bit map\n";
        return false;
    }
    QImage image(map.Width(), map.Height(), QImage::Format_Grayscale16);
    for (int y = 0; y < map.Height(); ++y) {
        // The map's rows run bottom first, an image's top first.
        auto* row = reinterpret_cast<quint16*>(image.scanLine(map.Height() - 1 - y));
        for (int x = 0; x < map.Width(); ++x)
            row[x] = static_cast<quint16>(map.GetSegment(x, y));
    }
    if (!image.save(QString::fromStdString(file), "PNG")) {
        err << file << ": cannot write the region map\n";
        return false;
    }
    return true;
}

bool CountOne(const std::string& file, const RegionCheckOptions& options, std::ostream& out,
              std::ostream& err) {
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        err << file << ": cannot read the file\n";
        return false;
    }
    const QByteArray bytes = f.readAll();
    std::string error;
    // The suffix alone decides, whatever the case: "a.SVG" takes the vector path, and a file
    // without that suffix is decoded as a raster picture.
    const bool isVector = QFileInfo(f.fileName()).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    const Ref<Texture2D> raster = BuildPictureOutline(bytes, isVector, error);
    if (!raster) {
        err << file << ": " << error << "\n";
        return false;
    }

    const int w = raster->Width(), h = raster->Height();
    // A gap of 0 is still a given value and goes to WithGap; only an absent option takes the
    // default for this size.
    const GapSettings gaps =
        options.gap ? GapSettings::WithGap(*options.gap, w, h) : GapSettings::DefaultFor(w, h);
    // No feather: sizes are open pixels and the map shows the lines as they are.
    RegionMap map;
    map.Build(*raster, ColoringBookMasker::DefaultOutlineThreshold, 0, gaps);
    const int n = map.RegionCount();
    int smallest = 0, largest = 0;
    for (int id = 1; id <= n; ++id) {
        const int c = map.RegionPixels(id);
        // The first region seeds the minimum, which would otherwise stay at its initial 0. With no
        // regions both sizes print as 0.
        smallest = id == 1 ? c : std::min(smallest, c);
        largest = std::max(largest, c);
    }
    out << file << ": " << w << "x" << h << ", " << n << " regions (smallest " << smallest << " px, largest "
        << largest << " px)\n";
    // The count is already printed by now, so a map that cannot be written fails the file without
    // losing its line.
    return options.mapFile.empty() || WriteMap(map, options.mapFile, err);
}

} // namespace

int RunRegionCheck(const std::vector<std::string>& files, const RegionCheckOptions& options) {
    return RunRegionCheck(files, options, std::cout, std::cerr);
}

int RunRegionCheck(const std::vector<std::string>& files, const RegionCheckOptions& options,
                   std::ostream& out, std::ostream& err) {
    if (files.empty() || (!options.mapFile.empty() && files.size() != 1)) {
        err << "usage: tintora --regions [--gap PX] [--map OUT.png] FILE...  (--map takes one FILE)\n";
        return 2;
    }
    bool allCounted = true;
    for (const auto& file : files) {
        // A scene of its own per picture, so nothing of one picture is left for the next.
        AppContext context({.logToStderr = false});
        // CountOne stands on the left of && so that it runs even after an earlier file has failed.
        // Its raster and map are locals, released before the context ends.
        allCounted = CountOne(file, options, out, err) && allCounted;
    }
    return allCounted ? 0 : 1;
}

} // namespace tintora
