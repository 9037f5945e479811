#pragma once

#include "PictureList.h"

#include <QImage>
#include <QString>

// Makes one catalogue picture and writes its file (Pictures/<category>/<name>.svg or .png
// under the output folder). Clip art goes through the line-art rewrite; mandalas and
// patterns are drawn. Every picture's regions are counted on the outline the app will
// see: the raster as written, or the vector rendered at the page size on transparency.
// Safe to run for different pictures on several threads at once.
class PictureBuilder {
public:
    static constexpr int kPageSize = 2048;
    static constexpr double kMinStrokePx = 4.0;
    static constexpr double kOutlineStrokePx = 6.0;
    // Lines of raster pages: bolder where the shape is large enough to carry them.
    static constexpr double kRasterPreferredStrokePx = 12.0;
    // Open areas smaller than this (pixels) are crevices, filled in raster pages.
    static constexpr int kSpeckArea = 48;
    // Gaps up to twice this many pixels wide count as leaks when measuring a picture.
    static constexpr int kLeakRadius = 3;

    struct Built {
        bool ok = false;
        QString error;
        int regions = 0;
        int regionsClosingGaps = 0; // the app's default count, gaps in the lines closed
        double leak = 0.0;          // share of the inside reachable from outside through gaps (LineArtRaster)
        QImage outline;             // kept only when asked for (category icons)
        QString title;              // from the source's metadata, when it has one
        QString author;
        bool licenceInFile = false; // the source's own metadata carries the public-domain dedication
        QString changes;            // what we did to the source, for the credits
    };

    static Built Build(const PictureList::Picture& picture, const QString& sourceRoot, const QString& outDir,
                       bool keepOutline);
};
