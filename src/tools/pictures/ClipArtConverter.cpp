#include "ClipArtConverter.h"

#include "LineArtRaster.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace {

// The drawing's ink bounds in user units, searched in the page plus a tenth around it
// (drawings often overhang their page a little; far-off leftovers are ignored).
std::optional<QRectF> InkBounds(const QByteArray& svg, const QRectF& page) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    constexpr int canvas = 1024;
    const double side = std::max(page.width(), page.height()) * 1.2;
    const QRectF area(page.center().x() - side / 2.0, page.center().y() - side / 2.0, side, side);
    const double k = canvas / side;
    QImage image(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF((page.x() - area.x()) * k, (page.y() - area.y()) * k, page.width() * k,
                                     page.height() * k));
    painter.end();
    int left = canvas, top = canvas, right = -1, bottom = -1;
    for (int y = 0; y < canvas; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < canvas; ++x) {
            if (qAlpha(row[x]) > 16) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return std::nullopt;
    }
    return QRectF(area.x() + left / k, area.y() + top / k, (right - left + 1) / k, (bottom - top + 1) / k);
}

} // namespace

std::optional<ClipArtConverter::Page> ClipArtConverter::Convert(const QByteArray& original,
                                                                const Settings& settings, QString* error) {
    const auto fail = [&](const QString& message) -> std::optional<Page> {
        if (error) {
            *error = message;
        }
        return std::nullopt;
    };
    QRectF page;
    {
        QSvgRenderer renderer(original);
        if (!renderer.isValid()) {
            return fail(QStringLiteral("not a loadable SVG"));
        }
        page = renderer.viewBoxF();
    }
    if (page.width() <= 0.0 || page.height() <= 0.0) {
        return fail(QStringLiteral("empty viewBox"));
    }
    SvgLineArtRewriter::Options options;
    options.mode = settings.mode;
    options.lightFill = settings.lightFill;
    options.minStrokePx = settings.minStrokePx;
    options.outlineStrokePx = settings.outlineStrokePx;
    options.outputSize = settings.size;
    options.pixelsPerUserUnit = settings.size / std::max(page.width(), page.height());
    // Framing is measured on the drawing as it will look, with fills removed, so white
    // backgrounds do not count as part of the picture.
    SvgLineArtRewriter::Options framingOptions = options;
    framingOptions.lightFill = SvgLineArtRewriter::LightFill::None;
    const auto draft = SvgLineArtRewriter::Rewrite(original, framingOptions, error);
    if (!draft) {
        return std::nullopt;
    }
    const auto ink = InkBounds(*draft, page);
    if (!ink) {
        return fail(QStringLiteral("no lines left after the rewrite"));
    }
    const double side = std::max(ink->width(), ink->height()) / (1.0 - 2.0 * settings.margin);
    const QRectF box(ink->center().x() - side / 2.0, ink->center().y() - side / 2.0, side, side);
    options.viewBox = box;
    options.pixelsPerUserUnit = settings.size / side;
    auto svg = SvgLineArtRewriter::Rewrite(original, options, error);
    if (!svg) {
        return std::nullopt;
    }
    auto rendered = LineArtRaster::RenderSvg(*svg, settings.size);
    if (!rendered) {
        return fail(QStringLiteral("rewritten SVG does not render"));
    }
    return Page{std::move(*svg), LineArtRaster::ToOutline(*rendered), box};
}
