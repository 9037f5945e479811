/*
 * Measures how closely an imported outline matches the picture it came from. InFrameOf redraws the
 * original on the import's pixel grid, LineMask reduces each raster to line or no line, and
 * TolerantIoU scores the two masks. PaintingRegions instead counts regions as painting would see
 * them. Rasters and masks hold one byte a pixel, top row first, and two masks can be compared only
 * at the same size.
 */
#include "OutlineMeasures.h"

#include "engine/core/AppContext.h"
#include "engine/gfx/Texture2D.h"
#include "painting/GapSettings.h"
#include "painting/RegionMap.h"

#include <algorithm>
#include <cmath>

namespace tintora::test {

QGuiApplication& EnsureGuiApp() {
    if (auto* existing = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return *existing;
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does;
    // hence the statics.
    static int argc = 1;
    static char name[] = "import-tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv); // lives for the process
    return *app;
}

QImage CataloguePicture(const std::string& path) {
    return QImage(QString::fromStdString(std::string(TINTORA_GENERATED_ASSETS) + "/" + path));
}

int PaintingRegions(const OutlineRaster& outline) {
    AppContext context;
    auto raster = Texture2D::Create(outline.width, outline.height, TextureFormat::Alpha8);
    for (int y = 0; y < outline.height; ++y) // the texture's rows run bottom-up
        std::copy_n(outline.alpha.data() + static_cast<std::size_t>(y) * outline.width, outline.width,
                    raster->Data() + static_cast<std::size_t>(outline.height - 1 - y) * outline.width);
    RegionMap map;
    map.Build(*raster, 0.75f, 0, GapSettings::DefaultFor(outline.width, outline.height));
    return map.RegionCount();
}

std::vector<std::uint8_t> LineMask(const OutlineRaster& outline) {
    std::vector<std::uint8_t> mask(outline.alpha.size());
    // 192 is the first byte value above 0.75 of 255 (191.25), in step with the 0.75 that
    // PaintingRegions hands to RegionMap.
    std::transform(outline.alpha.begin(), outline.alpha.end(), mask.begin(),
                   [](std::uint8_t a) { return a >= 192; });
    return mask;
}

namespace {

// Widens each line by one pixel in all eight directions, clipped at the borders. It writes to a
// second buffer, because growing in place would let new pixels spread further.
std::vector<std::uint8_t> Grown(const std::vector<std::uint8_t>& mask, int width, int height) {
    std::vector<std::uint8_t> grown(mask.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!mask[static_cast<std::size_t>(y) * width + x])
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height)
                        grown[static_cast<std::size_t>(ny) * width + nx] = 1;
                }
        }
    return grown;
}

} // namespace

// Each mask is checked against the other one grown, so a line one pixel off still matches. With 9
// found pixels near the truth, 1 stray and 2 missed, the score is 9 / 12 = 0.75.
double TolerantIoU(const std::vector<std::uint8_t>& found, const std::vector<std::uint8_t>& truth, int width,
                   int height) {
    const auto nearTruth = Grown(truth, width, height);
    const auto nearFound = Grown(found, width, height);
    double matched = 0, extra = 0, missed = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i])
            (nearTruth[i] ? matched : extra) += 1;
        if (truth[i] && !nearFound[i])
            missed += 1;
    }
    // The floor of 1 avoids dividing by zero; two blank masks score 0, not 1.
    return matched / std::max(1.0, matched + extra + missed);
}

OutlineRaster InFrameOf(const ImportedOutline& made, const QImage& outline,
                        const QTransform& outlineToPicture) {
    const auto& m = made.pictureToOutline;
    // The import maps pixel centres at whole coordinates; Qt's transforms map continuous ones.
    const QTransform toOutline(m[0], m[3], m[1], m[4], m[2] + 0.5, m[5] + 0.5);
    // Qt applies the left factor first: outline to picture, half a pixel back to whole-number
    // centres, then into the import. The inverse lets the loop start from each output pixel,
    // leaving no holes.
    const QTransform back = (outlineToPicture * QTransform::fromTranslate(-0.5, -0.5) * toOutline).inverted();
    const QImage source = outline.convertToFormat(QImage::Format_ARGB32);
    OutlineRaster out;
    out.width = made.outline.width;
    out.height = made.outline.height;
    out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const QPointF p = back.map(QPointF(x + 0.5, y + 0.5)) - QPointF(0.5, 0.5);
            // Floor, not a plain cast: -0.3 must give -1 with a fraction of 0.7, where a cast
            // would give 0.
            const int x0 = static_cast<int>(std::floor(p.x())), y0 = static_cast<int>(std::floor(p.y()));
            const double fx = p.x() - x0, fy = p.y() - y0;
            // Reads alpha and treats everything outside the picture as empty, so lines fade out at
            // its border.
            auto at = [&](int sx, int sy) {
                return sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()
                           ? 0.0
                           : qAlpha(reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx]);
            };
            // Blends the four neighbours by distance: with fx 0.25 the left one weighs 0.75. The
            // weights sum to 1, so the result still fits a byte.
            const double a = (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
                             (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
            out.alpha[static_cast<std::size_t>(y) * out.width + x] =
                static_cast<std::uint8_t>(std::lround(a));
        }
    return out;
}

} // namespace tintora::test
