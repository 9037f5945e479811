/*
 * Builds repeatable test pictures with known content. A scan is made in stages: the outline is
 * inked onto a shaded page, the page is drawn turned onto a dark surface, and the result is
 * blurred, given noise and compressed. The transform returned with it joins the first two
 * placements, so a test can relate an outline pixel to its place in the scan. The photo substitute
 * paints random shaded shapes and shares the noise step. The pixel helpers work in place on three
 * bytes a pixel, so they need RGB888 images.
 */
#include "ScanMaker.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace tintora::test {

namespace {

// Three box blurs of radius 1: close to a Gaussian of sigma 1.4.
void Blur(QImage& image) {
    // Every pass blurs the rows and then the columns, which equals a 3 x 3 box at a fraction of
    // the reads.
    const int w = image.width(), h = image.height();
    std::vector<std::uint8_t> line(static_cast<std::size_t>(std::max(w, h)) * 3);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            std::uint8_t* row = image.scanLine(y);
            // The source values are copied first; reading from the row itself would mix in left
            // neighbours that are already blurred.
            std::copy(row, row + w * 3, line.begin());
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // At the borders the edge pixel stands in for its missing neighbour. Adding 1
                    // before dividing by 3 rounds to nearest: 10, 10 and 12 give 33 / 3 = 11,
                    // where plain division gives 10.
                    const int l = std::max(0, x - 1), r = std::min(w - 1, x + 1);
                    row[x * 3 + c] = static_cast<std::uint8_t>(
                        (line[l * 3 + c] + line[x * 3 + c] + line[r * 3 + c] + 1) / 3);
                }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                for (int c = 0; c < 3; ++c)
                    line[y * 3 + c] = image.scanLine(y)[x * 3 + c];
            for (int y = 0; y < h; ++y)
                for (int c = 0; c < 3; ++c) {
                    const int u = std::max(0, y - 1), d = std::min(h - 1, y + 1);
                    image.scanLine(y)[x * 3 + c] = static_cast<std::uint8_t>(
                        (line[u * 3 + c] + line[y * 3 + c] + line[d * 3 + c] + 1) / 3);
                }
        }
    }
}

void Noise(QImage& image, double sigma, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0, sigma);
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = image.scanLine(y);
        // Every channel gets its own draw, which makes the noise coloured. Clamping comes before
        // the cast because a value outside 0 to 255 does not fit the byte.
        for (int i = 0; i < image.width() * 3; ++i)
            row[i] = static_cast<std::uint8_t>(std::clamp(row[i] + normal(random), 0.0, 255.0));
    }
}

} // namespace

QByteArray Jpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// The outline must fit on the page, about 2244 x 2904 with the default options, because its rows
// are written straight into the page's memory at a centred offset.
Scan ScanOf(const QImage& outline, const ScanOptions& options) {
    // The page: grey, slightly yellow paper, lighter at one corner, the outline in dark ink.
    const QSize pageSize(static_cast<int>(options.width * options.pageShare),
                         static_cast<int>(options.height * options.pageShare));
    QImage page(pageSize, QImage::Format_RGB888);
    {
        QPainter p(&page);
        QLinearGradient light(0, 0, pageSize.width(), pageSize.height());
        light.setColorAt(0, QColor(214, 210, 196));
        light.setColorAt(1, QColor(168, 164, 150));
        p.fillRect(page.rect(), light);
    }
    const QPoint at((pageSize.width() - outline.width()) / 2, (pageSize.height() - outline.height()) / 2);
    const QImage lines = outline.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < lines.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(lines.constScanLine(y));
        std::uint8_t* row = page.scanLine(y + at.y()) + at.x() * 3;
        for (int x = 0; x < lines.width(); ++x) {
            // Full alpha leaves 15% of the paper's brightness, so paper of 200 becomes 30: dark
            // ink, not pure black. Alpha 0 leaves the paper as it is.
            const double ink = qAlpha(a[x]) / 255.0 * 0.85;
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = static_cast<std::uint8_t>(std::lround(row[x * 3 + c] * (1 - ink)));
        }
    }
    // The page on a darker surface, turned about the scan's centre.
    Scan scan;
    scan.image = QImage(options.width, options.height, QImage::Format_RGB888);
    scan.image.fill(QColor(70, 68, 66));
    QTransform pageToScan;
    // QTransform applies the call written last to a point first: the page's centre moves to the
    // origin, the page turns, and then it moves to the scan's centre.
    pageToScan.translate(options.width / 2.0, options.height / 2.0);
    pageToScan.rotate(-options.tiltDegrees); // Qt turns clockwise as seen
    pageToScan.translate(-pageSize.width() / 2.0, -pageSize.height() / 2.0);
    {
        QPainter p(&scan.image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(pageToScan);
        p.drawImage(0, 0, page);
    }
    // Qt's product applies its left side first: outline to page, then page to scan. The steps
    // below change colours but not positions, so the map stays valid.
    scan.outlineToScan = QTransform::fromTranslate(at.x(), at.y()) * pageToScan;
    // Blur comes before noise, as a scanner's grain lies on top of its soft focus; the other order
    // would smooth the noise away.
    Blur(scan.image);
    Noise(scan.image, options.noise, options.seed);
    scan.jpeg = Jpeg(scan.image, 60);
    return scan;
}

QImage PhotoLike(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    QImage image(width, height, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(90, 140, 210));
    sky.setColorAt(1, QColor(230, 220, 190));
    p.fillRect(image.rect(), sky);
    const double size = std::min(width, height);
    for (int i = 0; i < 40; ++i) {
        const QPointF centre(unit(random) * width, unit(random) * height);
        // The radius is 4% to 20% of the shorter side: 48 to 240 pixels for a height of 1200.
        const double r = size * (0.04 + 0.16 * unit(random));
        const QColor colour =
            QColor::fromHsvF(unit(random), 0.3 + 0.6 * unit(random), 0.3 + 0.7 * unit(random));
        QRadialGradient shade(centre - QPointF(r / 3, r / 3), r * 1.4);
        shade.setColorAt(0, colour.lighter(150));
        shade.setColorAt(1, colour.darker(160));
        p.setBrush(shade);
        p.setPen(Qt::NoPen);
        // Shapes 0, 3, 6 and so on up to 39 are rectangles, 14 of the 40. An ellipse takes one
        // more random number, so changing this choice also changes the shapes that follow.
        if (i % 3 == 0)
            p.drawRect(QRectF(centre.x() - r, centre.y() - r * 0.6, 2 * r, 1.2 * r));
        else
            p.drawEllipse(centre, r, r * (0.6 + 0.4 * unit(random)));
    }
    // The painter must let go of the image before Noise writes to its pixels directly.
    p.end();
    Noise(image, 5, seed + 1);
    return image;
}

} // namespace tintora::test
