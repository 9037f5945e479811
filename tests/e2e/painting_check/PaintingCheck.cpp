// painting_check: compares a saved painting with the regions of its picture, for the
// end-to-end journey. Usage:
//   painting_check PICTURE PAINTING [CLAIM...]
// PICTURE is the catalogue's picture file (PNG or SVG), PAINTING the saved painting PNG.
// Points are in the painting's pixels, x from the left and y from the top; colours RRGGBB.
//   region=X,Y          prints the region id and pixel count at a point (for choosing points)
//   fill=X,Y:RRGGBB     most of the region at X,Y holds the colour, and no pixel of that
//                       colour lies in another region or on a line (nothing crossed a line)
//   stroke=X,Y:RRGGBB   some pixels hold the colour, all inside the region at X,Y
//   absent=RRGGBB       no pixel holds the colour (an undone stroke)
// The painting must have the picture's outline size. Prints one line per claim and exits 1
// when any claim fails, 2 on a usage or file error.
#include "engine/core/AppContext.h"
#include "engine/gfx/Texture2D.h"
#include "painting/ColoringBookMasker.h"
#include "painting/PictureOutline.h"
#include "painting/RegionMap.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace tintora;

namespace {

// Paint at full strength matches within this distance per channel; soft brush edges and
// lightness-slider rounding stay apart from a chosen swatch.
constexpr int kTolerance = 6;
// Share of a bucket-filled region that must still hold its colour (strokes may cover some).
constexpr double kFillShare = 0.6;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

std::optional<Rgb> ParseRgb(const std::string& hex) {
    if (hex.size() != 6)
        return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(hex.c_str(), &end, 16);
    if (*end)
        return std::nullopt;
    return Rgb{static_cast<int>(v >> 16) & 255, static_cast<int>(v >> 8) & 255, static_cast<int>(v) & 255};
}

bool ParsePoint(const std::string& text, int& x, int& y) {
    return std::sscanf(text.c_str(), "%d,%d", &x, &y) == 2;
}

Ref<Texture2D> Load(const std::string& file, bool outline) {
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly)) {
        std::cerr << file << ": cannot read the file\n";
        return {};
    }
    const QByteArray bytes = f.readAll();
    std::string error;
    Ref<Texture2D> texture;
    if (outline) {
        const bool isVector = QFileInfo(f.fileName()).suffix().compare("svg", Qt::CaseInsensitive) == 0;
        texture = BuildPictureOutline(bytes, isVector, error);
    } else {
        texture = Texture2D::Create(1, 1);
        if (!texture->LoadImage(bytes, &error))
            texture = {};
    }
    if (!texture)
        std::cerr << file << ": " << error << "\n";
    return texture;
}

class Checker {
public:
    Checker(const Texture2D& paintingIn, const RegionMap& regionsIn)
        : painting(paintingIn), regions(regionsIn) {}

    // Region id at a point given from the top.
    int RegionAt(int x, int y) const { return regions.GetSegment(x, painting.Height() - 1 - y); }

    bool Holds(int x, int y, Rgb c) const {
        const Color32 p = painting.GetPixel32(x, y);
        return p.a >= 250 && std::abs(p.r - c.r) <= kTolerance && std::abs(p.g - c.g) <= kTolerance &&
               std::abs(p.b - c.b) <= kTolerance;
    }

    struct Tally {
        long inRegion = 0;   // pixels of the colour inside the region
        long elsewhere = 0;  // pixels of the colour outside it (or anywhere when region is -1)
        long regionSize = 0; // pixels of the region
    };

    long RegionSize(int region) const {
        const auto& ids = regions.Ids();
        return static_cast<long>(std::count(ids.begin(), ids.end(), region));
    }

    Tally Count(int region, Rgb c) const {
        Tally t;
        const auto& ids = regions.Ids();
        for (int y = 0; y < painting.Height(); ++y) {
            for (int x = 0; x < painting.Width(); ++x) {
                const int id = ids[static_cast<std::size_t>(y) * painting.Width() + x];
                t.regionSize += id == region;
                if (Holds(x, y, c))
                    ++(id == region ? t.inRegion : t.elsewhere);
            }
        }
        return t;
    }

private:
    const Texture2D& painting;
    const RegionMap& regions;
};

bool RunClaim(const Checker& check, const std::string& claim) {
    const auto eq = claim.find('=');
    if (eq == std::string::npos) {
        std::cout << claim << ": not a claim\n";
        return false;
    }
    const std::string kind = claim.substr(0, eq), arg = claim.substr(eq + 1);
    const auto colon = arg.find(':');
    int x = 0, y = 0;
    if (kind == "region" && ParsePoint(arg, x, y)) {
        const int id = check.RegionAt(x, y);
        std::cout << claim << ": region " << id << ", " << check.RegionSize(id) << " px\n";
        return true;
    }
    if (kind == "absent") {
        const auto c = ParseRgb(arg);
        if (!c) {
            std::cout << claim << ": not a colour\n";
            return false;
        }
        const auto t = check.Count(-1, *c);
        std::cout << claim << ": " << t.elsewhere << " px" << (t.elsewhere ? " FAIL" : " ok") << "\n";
        return t.elsewhere == 0;
    }
    if ((kind == "fill" || kind == "stroke") && colon != std::string::npos &&
        ParsePoint(arg.substr(0, colon), x, y)) {
        const auto c = ParseRgb(arg.substr(colon + 1));
        if (!c) {
            std::cout << claim << ": not a colour\n";
            return false;
        }
        const int id = check.RegionAt(x, y);
        const auto t = check.Count(id, *c);
        const bool enough =
            kind == "fill" ? t.inRegion >= kFillShare * static_cast<double>(t.regionSize) : t.inRegion >= 50;
        const bool ok = id > 0 && enough && t.elsewhere == 0;
        std::cout << claim << ": region " << id << " of " << t.regionSize << " px holds " << t.inRegion
                  << ", outside it " << t.elsewhere << (ok ? " ok" : " FAIL") << "\n";
        return ok;
    }
    std::cout << claim << ": not understood\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr
            << "usage: painting_check PICTURE PAINTING [region=X,Y | fill=X,Y:RRGGBB | stroke=X,Y:RRGGBB | "
               "absent=RRGGBB]...\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    AppContext context({.logToStderr = false});
    const Ref<Texture2D> outline = Load(argv[1], true);
    const Ref<Texture2D> painting = Load(argv[2], false);
    if (!outline || !painting)
        return 2;
    if (painting->Width() != outline->Width() || painting->Height() != outline->Height()) {
        std::cout << "size: painting " << painting->Width() << "x" << painting->Height() << ", picture "
                  << outline->Width() << "x" << outline->Height() << " FAIL\n";
        return 1;
    }
    std::cout << "size: " << painting->Width() << "x" << painting->Height() << " ok\n";
    // The masker's own region build: its threshold, gaps closed at the default width (the
    // setting is on in a fresh data folder), its one-pixel feather into the lines.
    RegionMap regions;
    regions.Build(*outline, ColoringBookMasker::DefaultOutlineThreshold, ColoringBookMasker::DefaultFeather,
                  GapSettings::DefaultFor(outline->Width(), outline->Height()));
    const Checker check(*painting, regions);
    bool allHold = true;
    for (int i = 3; i < argc; ++i)
        allHold = RunClaim(check, argv[i]) && allHold;
    return allHold ? 0 : 1;
}
