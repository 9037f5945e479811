#include "painting/RegionCheck.h"

#include "engine/core/AppContext.h"
#include "painting/ColoringBookMasker.h"
#include "painting/PictureOutline.h"
#include "painting/SegmentBuilder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iostream>

namespace tintora {

namespace {

bool CountOne(const std::string& file, std::ostream& out, std::ostream& err) {
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        err << file << ": cannot read the file\n";
        return false;
    }
    const QByteArray bytes = f.readAll();
    std::string error;
    const bool isVector = QFileInfo(f.fileName()).suffix().compare("svg", Qt::CaseInsensitive) == 0;
    const Ref<Texture2D> raster = BuildPictureOutline(bytes, isVector, error);
    if (!raster) {
        err << file << ": " << error << "\n";
        return false;
    }

    SegmentBuilder::BuildSegments(*raster, ColoringBookMasker::DefaultOutlineThreshold);
    const int n = SegmentBuilder::GetSegmentCount();
    int smallest = 0, largest = 0;
    for (int i = 0; i < n; ++i) {
        const int c = SegmentBuilder::GetSegment(i).Count;
        smallest = i == 0 ? c : std::min(smallest, c);
        largest = std::max(largest, c);
    }
    out << file << ": " << raster->Width() << "x" << raster->Height() << ", " << n << " regions (smallest "
        << smallest << " px, largest " << largest << " px)\n";
    return true;
}

} // namespace

int RunRegionCheck(const std::vector<std::string>& files) { return RunRegionCheck(files, std::cout, std::cerr); }

int RunRegionCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "usage: tintora --regions FILE...\n";
        return 2;
    }
    bool allCounted = true;
    for (const auto& file : files) {
        // A scene of its own per picture, so nothing of one picture is left for the next.
        AppContext context({.logToStderr = false});
        allCounted = CountOne(file, out, err) && allCounted;
    }
    return allCounted ? 0 : 1;
}

} // namespace tintora
