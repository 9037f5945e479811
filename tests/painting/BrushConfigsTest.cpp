/*
 * Loads the shipped brush list through the real resource system and checks it entry by entry
 * against the brush types, then checks the bucket's reach. Messages of warning level and above are
 * collected from before the load until after the loop, so a problem logged while a texture loads
 * fails the test too.
 */
#include "painting/BrushConfigs.h"
#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/paint/DecalBrushSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace tintora;

TEST(BrushConfigs, TheAssetConfiguresEveryBrushTypeOnceWithItsResources) {
    AppContext ctx;
    std::vector<std::string> errors;
    // Subscribed before the list is first requested here, so that warnings from loading it are
    // caught.
    ctx.Log().OnMessage.Subscribe([&](LogLevel level, const std::string& text) {
        if (level >= LogLevel::Warning)
            errors.push_back(text);
    });
    const Ref<BrushConfigs> list = BrushConfigs::I();
    ASSERT_TRUE(list);
    // Fatal, because the loop indexes 14 entries.
    ASSERT_EQ(list->configs.size(), 14u);

    std::set<std::string> names;
    std::set<std::string> sounds;
    for (int t = 0; t < 14; ++t) {
        const BrushConfig& c = list->configs[static_cast<std::size_t>(t)];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), t) << "listed in brush type order";
        // Compares addresses, so Find must return this very entry and not a copy or an earlier
        // duplicate.
        EXPECT_EQ(list->Find(c.type), &c);
        names.insert(c.name);
        sounds.insert(c.sound);
        EXPECT_TRUE(c.icon) << "small icon";
        EXPECT_TRUE(c.bigIcon) << "big icon";
        EXPECT_TRUE(ctx.GetResources().Exists(c.sound, {".wav"})) << c.sound;

        // Fresh for each brush, so no value carries over from the one before.
        DecalBrushSettings settings;
        std::string error;
        ASSERT_TRUE(DecalBrushSettings::FromJson(c.tool, settings, &error)) << error;
        EXPECT_GT(settings.radius, 0.f);
        if (!settings.shape.empty()) {
            EXPECT_TRUE(ResourceLoader::LoadTexture(settings.shape)) << settings.shape;
        }
        EXPECT_EQ(settings.blendMode == "Erase", c.type == BrushType::Eraser) << "only the eraser erases";

        // The tap tools make one sound per tap; the others loop while the finger moves.
        const bool tapTool = c.type == BrushType::Bucket || c.type == BrushType::Splatter;
        EXPECT_EQ(c.soundPlayOne, tapTool);
    }
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(sounds.size(), 14u);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());

    // The bucket's one stamp covers a 2048 x 2048 picture (100 pixels per unit) from any
    // point of it, even at the smallest pen scale (0.2, fully zoomed in).
    DecalBrushSettings bucket;
    ASSERT_TRUE(DecalBrushSettings::FromJson(list->Find(BrushType::Bucket)->tool, bucket, nullptr));
    // The farthest point is the opposite corner: 1.414 * 20.48 is about 28.96 units, so the
    // authored radius must exceed about 144.8.
    EXPECT_GT(bucket.radius * 0.2f, std::sqrt(2.f) * 20.48f);
    EXPECT_GE(bucket.spacing, 1.f) << "a drag after the tap stamps nothing more";
}
