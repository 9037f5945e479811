// The onboarding's own pictures are vectors drawn at the size shown, and the palette
// answers' swatch rows are one size whatever the number of colours.

#include "OnboardingRig.h"

#include "engine/ui/SpritePainter.h"
#include "screens/onboarding/OnboardingArt.h"
#include "screens/onboarding/OnboardingPages.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// The width in pixels of the first swatch along the middle row of `image`.
int FirstSwatchWidth(const QImage& image) {
    const int y = image.height() / 2;
    int begin = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        const bool rim = c.alpha() > 0 && c.red() > 240 && c.green() > 240 && c.blue() > 240;
        if (begin < 0 && c.alpha() > 128 && !rim)
            begin = x;
        else if (begin >= 0 && (c.alpha() < 128 || rim))
            return x - begin;
    }
    return begin < 0 ? 0 : image.width() - begin;
}

} // namespace

TEST(OnboardingArt, SwatchRowsAreOneSizeWithSwatchesOfOneSize) {
    OnboardingRig rig;
    const std::vector<Color> five(5, Color{0.9f, 0.2f, 0.3f, 1.f});
    const std::vector<Color> three(3, Color{0.2f, 0.5f, 0.9f, 1.f});
    const auto a = OnboardingArt::Swatches(five);
    const auto b = OnboardingArt::Swatches(three);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsVector()) << "drawn at the size shown";
    EXPECT_EQ(a->rect.width, b->rect.width);
    EXPECT_EQ(a->rect.height, b->rect.height);
    const QSize shown(240, 72);
    EXPECT_NEAR(FirstSwatchWidth(SpritePainter::Render(*a, shown)),
                FirstSwatchWidth(SpritePainter::Render(*b, shown)), 1);

    // The palettes page as built: every answer's picture has the same shape.
    const OnboardingPage page = OnboardingPages::Palettes();
    ASSERT_FALSE(page.items.empty());
    for (const auto& item : page.items) {
        ASSERT_TRUE(item.sprite) << item.name;
        EXPECT_EQ(item.sprite->rect.width, page.items[0].sprite->rect.width) << item.name;
        EXPECT_EQ(item.sprite->rect.height, page.items[0].sprite->rect.height) << item.name;
    }
}
