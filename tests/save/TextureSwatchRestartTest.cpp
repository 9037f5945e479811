/*
 * Checks that textures picked in one run are found again in the next, although run-time ids differ
 * between runs. Two AppContexts follow each other on the same data folder: the first makes its
 * choices and saves on pause, the second loads and compares stable paths and object identity. A
 * separate test feeds unusable ids straight into GameData.
 */
#include "base/ColorPackList.h"
#include "base/ImageRegistry.h"
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "save/GameData.h"
#include "save/SaveManager.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tintora;

namespace {

// One run of the app's start-up as far as the saved record goes.
GameData& StartRun() {
    // Registration has to come first, since Load delivers content to the records registered by
    // then.
    GameData::I().Registry();
    SaveManager::I().Load();
    return GameData::I();
}

// The at() calls throw on a bad index, and a negative one becomes a huge size_t, so a wrong pack
// or slot fails the test instead of reading out of bounds.
std::shared_ptr<ColorConfig> ShippedTextureSwatch(int pack, int slot) {
    return ColorPackList::I()
        ->texturePacks.at(static_cast<size_t>(pack))
        ->colors.at(static_cast<size_t>(slot));
}

} // namespace

TEST(TextureSwatchRestart, ChosenTextureIsCurrentAfterRestart) {
    QTemporaryDir dir;
    // Kept as plain strings outside the first run's scope, because that run's texture objects
    // cannot be compared with those of the second.
    std::string chosenPath;
    std::string recentPath;
    {
        AppContext run1({.dataFolder = dir.path().toStdString(), .logToStderr = false});
        GameData& data = StartRun();
        // Another texture object made at run time takes ids nobody else does.
        Texture2D::Create(8, 8);
        const auto swatch = ShippedTextureSwatch(1, 3);
        ASSERT_TRUE(swatch->texture);
        chosenPath = ImageRegistry::StablePath(swatch->texture);
        data.SetCurrentColor(Color::White());
        data.SetCurrentTexture(swatch->texture);
        data.AddToRecentPack(ShippedTextureSwatch(0, 2));
        recentPath = ImageRegistry::StablePath(ShippedTextureSwatch(0, 2)->texture);
        auto custom = std::make_shared<ColorPack>();
        custom->packId = data.GetNewPackId();
        custom->InitEmpty();
        // A copy of the swatch, so the custom pack has its own ColorConfig that refers to the same
        // shipped texture.
        custom->colors[4] = std::make_shared<ColorConfig>(*swatch);
        data.SavePack(custom);
        // A texture without a stable name is saved as none.
        data.GetRecentPack()->colors[5]->texture = Texture2D::Create(2, 2);
        run1.Lifecycle().NotifyPause(true);
    }
    AppContext run2({.dataFolder = dir.path().toStdString(), .logToStderr = false});
    // Objects of the new run are created in another order, so run-time ids differ.
    for (int i = 0; i < 50; ++i)
        Texture2D::Create(1, 1);
    GameData& data = StartRun();
    ASSERT_TRUE(data.CurrentTexture());
    EXPECT_EQ(ImageRegistry::StablePath(data.CurrentTexture()), chosenPath);
    EXPECT_EQ(data.CurrentTexture().Get(), ShippedTextureSwatch(1, 3)->texture.Get())
        << "the same texture object the palette shows";
    const auto& recent = data.GetRecentPack()->colors;
    ASSERT_TRUE(recent[0]->texture);
    EXPECT_EQ(ImageRegistry::StablePath(recent[0]->texture), recentPath);
    EXPECT_FALSE(recent[5]->texture);
    ASSERT_EQ(data.GetCustomPacks().size(), 1u);
    // Both saved references resolve to one shared texture object, not to two loaded copies of the
    // same image.
    EXPECT_EQ(data.GetCustomPacks()[0]->colors[4]->texture.Get(), data.CurrentTexture().Get());
}

TEST(TextureSwatchRestart, UnknownImageIdsReadAsNone) {
    QTemporaryDir dir;
    AppContext ctx({.dataFolder = dir.path().toStdString(), .logToStderr = false});
    GameData& data = GameData::I();
    // Tries an unknown positive id, a negative id and an id that is not a number. Each reads as no
    // texture, while both colour entries survive, so the pack has the two slots given in the text.
    data.SetData(
        R"({"currentTexture":{"instanceID":123},"recentPack":{"colors":[{"texture":{"instanceID":-7}},)"
        R"({"texture":{"instanceID":"x"}}]}})");
    EXPECT_FALSE(data.CurrentTexture());
    ASSERT_EQ(data.GetRecentPack()->colors.size(), 2u);
    EXPECT_FALSE(data.GetRecentPack()->colors[0]->texture);
    EXPECT_FALSE(data.GetRecentPack()->colors[1]->texture);
}
