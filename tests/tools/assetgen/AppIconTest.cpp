#include "AppIconGenerator.h"

#include <gtest/gtest.h>

#include <QSvgRenderer>

// Every size a theme asks for is drawn, square, with a transparent margin outside the
// rounded tile and the tile's colour inside; at 16 pixels the palette still shows.
TEST(AppIcon, EverySizeIsTheTileOnATransparentMargin) {
    for (const int size : AppIconGenerator::Sizes()) {
        SCOPED_TRACE(size);
        const QImage image = AppIconGenerator::Render(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size * 7 / 8)), 255);
        // The palette is near-white in the middle of the tile; the tile itself is not.
        const QColor middle = image.pixelColor(size / 2, size * 5 / 12);
        EXPECT_GT(middle.lightness(), 200);
        EXPECT_LT(image.pixelColor(size / 2, size * 7 / 8).lightness(), 200);
    }
    const QList<int> sizes = AppIconGenerator::Sizes();
    EXPECT_EQ(sizes.front(), 16);
    EXPECT_EQ(sizes.back(), 512);
}

TEST(AppIcon, TheScalableIconIsValidSvgAtItsOwnSize) {
    QSvgRenderer renderer(AppIconGenerator::Svg());
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(256, 256));
}
