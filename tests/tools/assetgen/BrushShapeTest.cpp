/*
 * Renders the dab image of each listed brush kind and checks its size, colour, coverage and
 * fade-out pixel by pixel. Each image that passes the fatal checks is kept in a map under its
 * brush name. After the loop the map is compared pair by pair, which shows that brushes do not
 * share a dab.
 */
#include "BrushKindList.h"
#include "BrushShapeGenerator.h"

#include <gtest/gtest.h>

#include <QImage>
#include <map>

TEST(BrushShapes, EveryTypeHasAWhiteRoundishDabInAlpha) {
    const BrushShapeGenerator generator;
    std::map<QString, QImage> shapes;
    for (const BrushKind& kind : BrushKindList::All()) {
        SCOPED_TRACE(kind.name.toStdString());
        const QImage image = generator.Render(kind.name);
        ASSERT_EQ(image.size(), QSize(128, 128));
        ASSERT_TRUE(image.hasAlphaChannel());
        long long coverage = 0;
        int maxAlpha = 0;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const QRgb p = image.pixel(x, y);
                coverage += qAlpha(p);
                maxAlpha = std::max(maxAlpha, qAlpha(p));
                if (qAlpha(p) > 0) {
                    // Setting the alpha bits to full leaves just the colour to compare: 0x80FFFFFF
                    // passes, 0x80C0C0C0 fails.
                    ASSERT_EQ(p | 0xFF000000u, 0xFFFFFFFFu) << "colour must be white at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(maxAlpha, 150);
        // The limit is 2% of a fully opaque square: 16384 * 255 / 50 = 83558, or about 328 opaque
        // pixels.
        EXPECT_GT(coverage, 128LL * 128 * 255 / 50) << "dab nearly empty";
        // The dab must fade out inside the square, or strokes show its square border.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(127, 0), QPoint(0, 127), QPoint(127, 127), QPoint(3, 3)}) {
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        }
        shapes[kind.name] = image;
    }
    // Each brush has its own dab; the bucket and the technical pen may share a plain hard disc.
    for (auto a = shapes.begin(); a != shapes.end(); ++a) {
        // Starting after a compares each pair once and never an image with itself.
        for (auto b = std::next(a); b != shapes.end(); ++b) {
            if ((a->first == "Bucket" && b->first == "Tech_Pen") ||
                (a->first == "Tech_Pen" && b->first == "Bucket")) {
                continue;
            }
            EXPECT_NE(a->second, b->second) << a->first.toStdString() << " and " << b->first.toStdString();
        }
    }
    EXPECT_TRUE(generator.Render(QStringLiteral("Trumpet")).isNull());
}
