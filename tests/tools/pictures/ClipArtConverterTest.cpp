/*
 * Converts a small SVG and checks which lone dots get dropped and how the remaining drawing is
 * framed. Drawing builds the same square with a dot in its middle for both tests, and the caller's
 * extra shapes are added to it. InkRect then measures where the line pixels of the returned raster
 * lie. Both pages are 256 pixels wide, so pixel (128, 128) is the middle, where the inner dot has
 * to show.
 */
#include "ClipArtConverter.h"
#include "RegionCounter.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QByteArray Drawing(const QString& extra) {
    return (QStringLiteral(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 200\">"
                "<rect x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"none\" stroke=\"#000\" "
                "stroke-width=\"2\"/>"
                "<circle cx=\"70\" cy=\"70\" r=\"1\" fill=\"#000\"/>") +
            extra + QStringLiteral("</svg>"))
        .toUtf8();
}

// Ink bounds of an outline raster, in pixels.
QRect InkRect(const QImage& outline) {
    // A null rectangle united with a pixel gives just that pixel, so the bounds grow from nothing
    // and stay null when no alpha is over the threshold.
    QRect ink;
    for (int y = 0; y < outline.height(); ++y) {
        for (int x = 0; x < outline.width(); ++x) {
            if (qAlpha(outline.pixel(x, y)) > RegionCounter::kLineAlpha) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST(StraySpecks, AFarSpeckGoesAndTheFrameCentresOnTheDrawing) {
    // A square with a dot inside (kept: it has company), a speck far below it and one
    // touching the square's edge (kept).
    ClipArtConverter::Settings settings;
    settings.size = 256;
    const auto page = ClipArtConverter::Convert(
        Drawing(QStringLiteral("<circle id=\"speck\" cx=\"70\" cy=\"185\" r=\"1\" fill=\"#000\"/>"
                               "<circle cx=\"121\" cy=\"70\" r=\"1\" fill=\"#000\"/>")),
        settings, nullptr);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->specksDropped, 1);
    const QRect ink = InkRect(page->outline);
    // The square is centred on (70, 70) in the drawing. Were the speck at y = 185 still counted,
    // the vertical middle would be near 102 and the ink would sit well above pixel 128.
    EXPECT_NEAR(ink.center().x(), 128, 3);
    EXPECT_NEAR(ink.center().y(), 128, 3) << "the frame is square around the square alone";
    EXPECT_NEAR(ink.height(), ink.width(), 3);
    EXPECT_GT(qAlpha(page->outline.pixel(128, 128)), RegionCounter::kLineAlpha) << "the dot inside stays";
    EXPECT_FALSE(page->svg.contains("speck")) << "the speck is gone from the shipped file too";
}

TEST(StraySpecks, NothingGoesFromADrawingWithoutSpecks) {
    ClipArtConverter::Settings settings;
    settings.size = 256;
    const auto page = ClipArtConverter::Convert(Drawing(QString()), settings, nullptr);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->specksDropped, 0);
    EXPECT_EQ(RegionCounter::Count(page->outline), 2) << "outside and inside";
    EXPECT_GT(qAlpha(page->outline.pixel(128, 128)), RegionCounter::kLineAlpha) << "the dot inside";
}

} // namespace
