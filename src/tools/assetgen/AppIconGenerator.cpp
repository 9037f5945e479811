/*
 * Holds the icon as one SVG text and rasterises it at a requested square size. Render parses the
 * text anew on each call and shares no state between calls, so a change to the drawing reaches the
 * SVG and the PNGs alike.
 */
#include "AppIconGenerator.h"

#include <QPainter>
#include <QSvgRenderer>

QList<int> AppIconGenerator::Sizes() {
    return {16, 22, 24, 32, 48, 64, 128, 256, 512};
}

// Later shapes cover earlier ones, so the order is tile, palette, wells, brush. At 16 pixels one
// pixel spans 16 grid units: the margin of 12 shrinks to 0.75 pixel and a well 30 across to just
// under 2.
QByteArray AppIconGenerator::Svg() {
    // Drawn on a 256 grid with a margin, as theme icons leave one. Shapes stay large and the
    // wells few so the picture still reads at 16 pixels.
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        "  <defs>\n"
        "    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
        "      <stop offset=\"0\" stop-color=\"#7c5cff\"/>\n"
        "      <stop offset=\"1\" stop-color=\"#ff6f9f\"/>\n"
        "    </linearGradient>\n"
        "  </defs>\n"
        "  <rect x=\"12\" y=\"12\" width=\"232\" height=\"232\" rx=\"54\" fill=\"url(#tile)\"/>\n"
        "  <path d=\"M128 52c-50 0-88 32-88 76 0 38 30 68 64 68 14 0 20-8 20-18 0-12 10-20 22-20h14"
        "c28 0 48-18 48-44 0-36-36-62-80-62z\" fill=\"#fff8ec\"/>\n"
        "  <circle cx=\"84\" cy=\"118\" r=\"15\" fill=\"#ff4b4b\"/>\n"
        "  <circle cx=\"118\" cy=\"86\" r=\"15\" fill=\"#ffc53a\"/>\n"
        "  <circle cx=\"160\" cy=\"92\" r=\"15\" fill=\"#33c26f\"/>\n"
        "  <circle cx=\"88\" cy=\"160\" r=\"15\" fill=\"#3b82f6\"/>\n"
        "  <path d=\"M176 168l44 44\" stroke=\"#7a4626\" stroke-width=\"18\" stroke-linecap=\"round\"/>\n"
        "  <path d=\"M160 152l18 18\" stroke=\"#c9ced6\" stroke-width=\"22\" stroke-linecap=\"butt\"/>\n"
        "  <path d=\"M162 150c-12-12-30-14-40-4-8 8-10 22-22 30 18 6 40 4 52-8 10-10 14-14 10-18z\""
        " fill=\"#ff4b4b\"/>\n"
        "</svg>\n");
}

QImage AppIconGenerator::Render(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this the area around the tile would hold
    // garbage.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(Svg());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The target rectangle scales the 256 grid to the image, by 0.25 at size 64.
    renderer.render(&painter, QRectF(0, 0, size, size));
    // Painting must be finished before the image is read for the conversion.
    painter.end();
    // Painting is done in premultiplied alpha; the result is handed out with straight alpha, the
    // form PNG stores.
    return image.convertToFormat(QImage::Format_ARGB32);
}
