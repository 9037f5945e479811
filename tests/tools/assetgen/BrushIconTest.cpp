/*
 * Checks that the layers drawn for a brush icon, put back together the way a UI would, give the
 * finished icon, and that a new tint changes only what the mask covers. Both tests render a set by
 * brush name and pass its base, tint mask and shade through Compose. The first measures the result
 * against the icon with Compare, for every listed kind and at both sizes. The second composes one
 * set in two colours and compares the results pixel by pixel.
 */
#include "BrushIconGenerator.h"
#include "BrushKindList.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

// Total opacity of the image, used as a measure of how much is drawn: 0 means wholly transparent,
// and a full 256 x 512 image gives 33,423,360.
long long AlphaSum(const QImage& image) {
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += qAlpha(image.pixel(x, y));
        }
    }
    return sum;
}

// What a UI shows for colour `tint`: the base, the colour through the mask, the shade on top.
QImage Compose(const QImage& base, const QImage& mask, const QImage& shade, const QColor& tint) {
    QImage colour = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // SourceIn keeps the mask's alpha and takes only the colour from the fill, so an opaque
        // tint over mask alpha 128 comes out at about half strength. The inner scope ends this
        // painter before the image is drawn below.
        QPainter p(&colour);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(colour.rect(), tint);
    }
    QImage out = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.drawImage(0, 0, colour);
    p.drawImage(0, 0, shade);
    p.end();
    return out.convertToFormat(QImage::Format_ARGB32);
}

struct Mismatch {
    double interiorShare = 0; // pixels off by more than the tolerance, away from soft edges
    double meanError = 0;     // mean channel error over all pixels, edges included
};

// Compares premultiplied pixels. Anti-aliased edges (partial mask coverage) may differ a little,
// since a UI composes the layers in a fixed order; everywhere else the match must be close.
Mismatch Compare(const QImage& a, const QImage& b, const QImage& mask, int tolerance) {
    // Premultiplying keeps the colour stored under transparent pixels from counting: a channel of
    // 200 at alpha 51 weighs only 40.
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long long bad = 0;
    long long interior = 0;
    double error = 0;
    for (int y = 0; y < pa.height(); ++y) {
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y);
            const QRgb q = pb.pixel(x, y);
            const int channels[] = {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))};
            error += (channels[0] + channels[1] + channels[2] + channels[3]) / 4.0;
            const int m = qAlpha(mask.pixel(x, y));
            // Partly covered pixels have already been added to the mean error but stay out of the
            // interior share; mask values 0 and 255 both count as interior.
            if (m > 0 && m < 255) {
                continue;
            }
            ++interior;
            // The worst channel decides, so with a tolerance of 6 a difference of 6 passes and 7
            // is bad.
            bad += *std::max_element(std::begin(channels), std::end(channels)) > tolerance ? 1 : 0;
        }
    }
    return {static_cast<double>(bad) / static_cast<double>(interior), error / (pa.width() * pa.height())};
}

} // namespace

TEST(BrushIcons, LayersHaveTheirSizesAndRebuildTheIconInItsOwnColour) {
    const BrushIconGenerator generator;
    for (const BrushKind& kind : BrushKindList::All()) {
        SCOPED_TRACE(kind.name.toStdString());
        const auto set = generator.Render(kind.name);
        ASSERT_TRUE(set.has_value());
        const auto drawing = BrushIconGenerator::Drawing(kind.name);
        ASSERT_TRUE(drawing.has_value());
        // The references point into `set`, which therefore has to outlive this table.
        struct Layers {
            const char* size;
            const QImage& icon;
            const QImage& base;
            const QImage& tint;
            const QImage& shade;
            QSize expected;
        };
        const Layers layers[] = {
            {"big", set->big, set->bigBase, set->bigTint, set->bigShade, QSize(256, 512)},
            {"small", set->small, set->smallBase, set->smallTint, set->smallShade, QSize(128, 128)},
        };
        for (const Layers& l : layers) {
            SCOPED_TRACE(l.size);
            for (const QImage* image : {&l.icon, &l.base, &l.tint, &l.shade}) {
                ASSERT_EQ(image->size(), l.expected);
            }
            // The icon must hold more than a fortieth of full opacity, 835,584 for the big size,
            // so a nearly blank drawing fails.
            EXPECT_GT(AlphaSum(l.icon), 255LL * l.expected.width() * l.expected.height() / 40);
            // Only the eraser paints no colour.
            EXPECT_EQ(AlphaSum(l.tint) == 0, kind.name == "Eraser");
            // Base + default colour through the mask + shade must give back the icon.
            const QImage rebuilt = Compose(l.base, l.tint, l.shade, drawing->DefaultTint());
            const Mismatch m = Compare(rebuilt, l.icon, l.tint, 6);
            EXPECT_LT(m.interiorShare, 0.002);
            EXPECT_LT(m.meanError, 1.0);
        }
    }
    // An unknown name gives an empty result, not a default icon.
    EXPECT_FALSE(generator.Render(QStringLiteral("Trumpet")).has_value());
}

TEST(BrushIcons, RecolouringChangesOnlyTheTintedPart) {
    const BrushIconGenerator generator;
    const auto set = generator.Render(QStringLiteral("Pencil"));
    ASSERT_TRUE(set.has_value());
    const QImage green = Compose(set->bigBase, set->bigTint, set->bigShade, Qt::green);
    const QImage red = Compose(set->bigBase, set->bigTint, set->bigShade, Qt::red);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 256; ++x) {
            const int mask = qAlpha(set->bigTint.pixel(x, y));
            if (mask == 0) {
                ASSERT_EQ(green.pixel(x, y), red.pixel(x, y)) << x << "," << y;
            } else if (mask == 255) {
                // The shade lies over the tint and may alter it, so only the leading channel is
                // checked, not the exact colour. Pixels with a partial mask are not checked at
                // all.
                ASSERT_GT(qGreen(green.pixel(x, y)), qRed(green.pixel(x, y))) << x << "," << y;
                ASSERT_GT(qRed(red.pixel(x, y)), qGreen(red.pixel(x, y))) << x << "," << y;
            }
        }
    }
}
