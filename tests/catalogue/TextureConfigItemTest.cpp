/*
 * Checks how a picture record takes on a painting and hands it to a copy. UpdateDrawTexture sets
 * the texture, makes a sprite over it and raises OnDrawTextureChanged, also when the painting is
 * cleared. ProfileCopy shares the painting and the outline sprite but leaves out the record's
 * other images and its subscribers. Both records refer to the painting without keeping it alive,
 * so destroying it empties them together.
 */
#include "catalogue/TextureConfigItem.h"
#include "CatalogueFixtures.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>

using namespace tintora;
using tintora::test::MakePicture;

TEST(TextureConfigItem, UpdateDrawTextureMakesACentredSpriteOverTheWholeTexture) {
    AppContext ctx;
    auto item = MakePicture("cat");
    int raised = 0;
    item->OnDrawTextureChanged.Subscribe([&] { ++raised; });

    auto wide = Texture2D::Create(300, 120);
    item->UpdateDrawTexture(wide);
    EXPECT_EQ(item->drawedTexture, wide);
    ASSERT_TRUE(item->drawedSprite);
    const Sprite& sprite = *item->drawedSprite;
    EXPECT_EQ(sprite.texture, wide);
    EXPECT_EQ(sprite.rect, (Rect{0.f, 0.f, 300.f, 120.f}));
    EXPECT_EQ(sprite.pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite.pixelsPerUnit, 100.f);
    // At 100 pixels per unit, 300 x 120 pixels are 3 x 1.2 units, and the centred pivot puts the
    // corner at minus half of each: -1.5 and -0.6.
    EXPECT_EQ(sprite.LocalBounds(), (Rect{-1.5f, -0.6f, 3.f, 1.2f}));
    EXPECT_EQ(raised, 1);

    const Ref<Sprite> previous = item->drawedSprite;
    auto tall = Texture2D::Create(50, 80);
    item->UpdateDrawTexture(tall);
    EXPECT_TRUE(previous); // replaced, not destroyed: another record may still show it
    EXPECT_EQ(item->drawedSprite->rect, (Rect{0.f, 0.f, 50.f, 80.f}));
    EXPECT_EQ(raised, 2);

    item->UpdateDrawTexture(nullptr);
    EXPECT_FALSE(item->drawedTexture);
    EXPECT_FALSE(item->drawedSprite);
    EXPECT_EQ(raised, 3);
}

TEST(TextureConfigItem, ADestroyedPaintingReadsAsAbsentFromTheItemAndItsCopies) {
    AppContext ctx;
    auto item = MakePicture("cat", true);
    item->outlineSprite = Sprite::Create(Texture2D::Create(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f});
    item->outlineTexture = Texture2D::Create(8, 8);
    item->previewSprite = Sprite::Create(Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    // Gives the original a subscriber, without which the check that the copy has none would prove
    // nothing.
    item->OnDrawTextureChanged.Subscribe([] {});
    auto painting = Texture2D::Create(16, 16);
    item->UpdateDrawTexture(painting);

    auto copy = item->ProfileCopy();
    EXPECT_EQ(copy->textureName, "cat");
    EXPECT_TRUE(copy->isSVG);
    EXPECT_EQ(copy->texturePath, item->texturePath);
    EXPECT_EQ(copy->outlineSprite, item->outlineSprite);
    EXPECT_EQ(copy->drawedTexture, painting);
    EXPECT_EQ(copy->drawedSprite, item->drawedSprite);
    EXPECT_FALSE(copy->outlineTexture); // not shared with the library copy
    EXPECT_FALSE(copy->previewSprite);
    EXPECT_FALSE(copy->OnDrawTextureChanged.HasSubscribers());

    // Neither record is told; their references read as empty once the texture is destroyed.
    painting->Destroy();
    EXPECT_FALSE(item->drawedTexture);
    EXPECT_FALSE(copy->drawedTexture);
    EXPECT_TRUE(item->outlineSprite); // the outline is untouched
}
