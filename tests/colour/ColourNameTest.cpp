// The colour names a screen reader says for swatches: by hue, greys by lightness, a tone for
// the pale and dark ones. (That each term is translated is the translation coverage's check.)

#include "colour/ColourName.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>

using namespace tintora;

TEST(ColourName, NamesByHueLightnessAndTone) {
    struct Case {
        Color colour;
        const char* base;
        const char* tone;
    };
    const Case cases[] = {
        {{0.9f, 0.1f, 0.1f, 1.f}, "Colour_Red", ""},
        {{1.f, 0.6f, 0.6f, 1.f}, "Colour_Red", "Colour_Light"},
        {{1.f, 0.55f, 0.f, 1.f}, "Colour_Orange", ""},
        {{0.45f, 0.25f, 0.1f, 1.f}, "Colour_Brown", ""},
        {{1.f, 0.9f, 0.1f, 1.f}, "Colour_Yellow", ""},
        {{0.1f, 0.6f, 0.2f, 1.f}, "Colour_Green", ""},
        {{0.f, 0.25f, 0.05f, 1.f}, "Colour_Green", "Colour_Dark"},
        {{0.1f, 0.7f, 0.7f, 1.f}, "Colour_Teal", ""},
        {{0.1f, 0.3f, 0.9f, 1.f}, "Colour_Blue", ""},
        {{0.5f, 0.2f, 0.8f, 1.f}, "Colour_Purple", ""},
        {{0.9f, 0.3f, 0.6f, 1.f}, "Colour_Pink", ""},
        {{0.02f, 0.02f, 0.02f, 1.f}, "Colour_Black", ""},
        {{1.f, 1.f, 1.f, 1.f}, "Colour_White", ""},
        {{0.5f, 0.5f, 0.5f, 1.f}, "Colour_Grey", ""},
        {{0.8f, 0.8f, 0.82f, 1.f}, "Colour_Grey", "Colour_Light"},
    };
    for (const Case& c : cases) {
        const ColourName name = ColourName::Of(c.colour);
        EXPECT_EQ(name.base, c.base) << c.colour.r << "," << c.colour.g << "," << c.colour.b;
        EXPECT_EQ(name.tone, c.tone) << c.colour.r << "," << c.colour.g << "," << c.colour.b;
    }
    EXPECT_EQ(ColourName::Of(Color::White(), true).base, "Colour_Pattern");
}
