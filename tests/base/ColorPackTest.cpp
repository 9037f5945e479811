/*
 * Checks how a palette is reset to blank slots and how it is copied. The first test runs both
 * initialisers over a palette that already has content. The second changes a deep copy and looks
 * back at the source to see what the two still share.
 */
#include "base/ColorPack.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>

using namespace tintora;

TEST(ColorPack, EmptyPalettesHoldTenFreshSwatches) {
    AppContext ctx;
    struct Case {
        void (ColorPack::*init)();
        Color color;
    };
    for (const Case& c :
         {Case{&ColorPack::InitEmpty, Color::Clear()}, Case{&ColorPack::InitEmptyWhite, Color::White()}}) {
        ColorPack pack;
        // Starting with another type and one swatch shows that the initialiser replaces content:
        // appending would give 11 swatches, not 10.
        pack.type = ColorPackType::Recent;
        pack.colors.push_back(std::make_shared<ColorConfig>());
        (pack.*c.init)();
        EXPECT_EQ(pack.type, ColorPackType::Custom);
        ASSERT_EQ(pack.colors.size(), 10u);
        for (const auto& swatch : pack.colors) {
            EXPECT_EQ(swatch->color, c.color);
            EXPECT_EQ(swatch->color2, Color::Clear());
            EXPECT_FALSE(swatch->texture);
        }
        EXPECT_NE(pack.colors[0], pack.colors[1]) << "each slot its own swatch";
    }
}

TEST(ColorPack, DeepCopySharesTexturesButNotSwatchesOrListeners) {
    AppContext ctx;
    ColorPack pack;
    pack.packId = "7";
    pack.type = ColorPackType::Texture;
    pack.name = "Mine";
    pack.InitEmpty();
    // InitEmpty has just set the type to Custom, so it is set again for the copy to have something
    // distinct to carry over.
    pack.type = ColorPackType::Texture;
    auto texture = Texture2D::Create(2, 2);
    pack.colors[3]->texture = texture;
    pack.colors[3]->color = Color::Red();
    int raised = 0;
    pack.OnUpdate.Subscribe([&raised] { ++raised; });

    auto copy = pack.DeepCopy();
    EXPECT_EQ(copy->packId, "7");
    EXPECT_EQ(copy->type, ColorPackType::Texture);
    EXPECT_EQ(copy->name, "Mine");
    ASSERT_EQ(copy->colors.size(), 10u);
    EXPECT_NE(copy->colors[3], pack.colors[3]);
    EXPECT_TRUE(copy->colors[3]->texture == texture);
    EXPECT_EQ(copy->colors[3]->color, Color::Red());
    copy->colors[3]->color = Color::White();
    EXPECT_EQ(pack.colors[3]->color, Color::Red());
    EXPECT_FALSE(copy->OnUpdate.HasSubscribers());
}
