/*
 * Turns drawings into outline rasters and repairs or measures them by their alpha channel. A
 * rendering passes through ToOutline to become black with coverage in alpha, which is the form the
 * later steps read. FillSmallRegions and Measure rely on RegionCounter's labels, where a negative
 * label is line and a region touching the border counts as outside. Measure uses Dilate for its
 * second, thickened labelling.
 */
#include "LineArtRaster.h"

#include "RegionCounter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <vector>

std::optional<QImage> LineArtRaster::RenderSvg(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    const QRectF box = renderer.viewBoxF();
    // A box without extent has no aspect to keep, and the scale below divides by its longer side.
    if (box.width() <= 0.0 || box.height() <= 0.0) {
        return std::nullopt;
    }
    QImage image = BlankPage(size);
    const double scale = size / std::max(box.width(), box.height());
    // A 200 x 100 box at size 1000 gets scale 5 and a 1000 x 500 target starting at y = 250.
    const QRectF target((size - box.width() * scale) / 2.0, (size - box.height() * scale) / 2.0,
                        box.width() * scale, box.height() * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, target);
    painter.end();
    return image;
}

QImage LineArtRaster::BlankPage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

// The pen is returned so that a caller can derive another from it, as PatternGenerator does for
// its frame.
QPen LineArtRaster::StartDrawing(QPainter& painter, double width) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    return pen;
}

QImage LineArtRaster::ToOutline(const QImage& rendered) {
    // ARGB32 is not premultiplied. In premultiplied form a translucent white pixel has low colour
    // values and would be taken for dark.
    const QImage source = rendered.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = in[x];
            // Rec. 709 luma in 0..255, darkness is its complement.
            const int luma = (54 * qRed(p) + 183 * qGreen(p) + 19 * qBlue(p)) >> 8;
            // The + 127 rounds to nearest. Opaque grey 128 has luma 128 and gives coverage 127;
            // black at alpha 128 keeps 128; white gives 0 at full alpha.
            const int coverage = (qAlpha(p) * (255 - luma) + 127) / 255;
            line[x] = qRgba(0, 0, 0, coverage);
        }
    }
    return out;
}

void LineArtRaster::FillSmallRegions(QImage& outline, int minArea) {
    const RegionCounter::Labels labels = RegionCounter::Label(outline);
    std::vector<bool> small(labels.areas.size());
    bool any = false;
    for (size_t i = 0; i < labels.areas.size(); ++i) {
        // Regions at the border are spared however small, since they belong to the outside and not
        // to a crevice.
        small[i] = labels.areas[i] < minArea && !labels.touchesBorder[i];
        any = any || small[i];
    }
    // Returning before the conversion leaves the image and its format untouched when there is
    // nothing to close.
    if (!any) {
        return;
    }
    if (outline.format() != QImage::Format_ARGB32) {
        outline = outline.convertToFormat(QImage::Format_ARGB32);
    }
    for (int y = 0; y < labels.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(outline.scanLine(y));
        for (int x = 0; x < labels.width; ++x) {
            const int32_t region = labels.label[size_t(y) * labels.width + x];
            if (region >= 0 && small[size_t(region)]) {
                line[x] = qRgba(0, 0, 0, 255);
            }
        }
    }
}

QImage LineArtRaster::Dilate(const QImage& outline, int radius) {
    const int w = outline.width();
    const int h = outline.height();
    const std::vector<uint8_t> alpha = RegionCounter::AlphaOf(outline);
    // The maximum over a square is the row maximum followed by the column maximum of those
    // results. At radius 3 that reads 7 + 7 values per pixel instead of 49. Windows are cut at the
    // image edges, and the second pass needs the first finished for the rows below as well.
    std::vector<uint8_t> horizontal(alpha.size());
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = alpha.data() + size_t(y) * w;
        for (int x = 0; x < w; ++x) {
            uint8_t best = 0;
            for (int dx = std::max(0, x - radius); dx <= std::min(w - 1, x + radius); ++dx) {
                best = std::max(best, row[dx]);
            }
            horizontal[size_t(y) * w + x] = best;
        }
    }
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            uint8_t best = 0;
            for (int dy = std::max(0, y - radius); dy <= std::min(h - 1, y + radius); ++dy) {
                best = std::max(best, horizontal[size_t(dy) * w + x]);
            }
            line[x] = qRgba(0, 0, 0, best);
        }
    }
    return out;
}

LineArtRaster::Metrics LineArtRaster::Measure(const QImage& outline, int leakRadius) {
    Metrics metrics;
    const RegionCounter::Labels labels = RegionCounter::Label(outline);
    metrics.regions = int(labels.areas.size());
    const int64_t total = int64_t(labels.width) * labels.height;
    int64_t ink = 0;
    for (const int32_t region : labels.label) {
        ink += region < 0 ? 1 : 0;
    }
    metrics.inkShare = total > 0 ? double(ink) / double(total) : 0.0;
    // Without a radius there is no thickened copy to compare with, so the leak stays 0.
    if (leakRadius <= 0 || total == 0) {
        return metrics;
    }
    const RegionCounter::Labels thick = RegionCounter::Label(Dilate(outline, leakRadius));
    int64_t inside = 0;
    int64_t leaked = 0;
    for (size_t i = 0; i < thick.label.size(); ++i) {
        const int32_t region = thick.label[i];
        // Only pixels enclosed in the thickened copy count as inside; its lines and its outside
        // are skipped.
        if (region < 0 || thick.touchesBorder[size_t(region)]) {
            continue;
        }
        ++inside;
        // The same pixel in the unthickened outline: if its region there touches the border, the
        // outside reaches it through a gap. With 1000 inside pixels and 250 of these, the leak is
        // 0.25.
        const int32_t original = labels.label[i];
        leaked += original >= 0 && labels.touchesBorder[size_t(original)] ? 1 : 0;
    }
    metrics.leak = inside > 0 ? double(leaked) / double(inside) : 0.0;
    return metrics;
}
