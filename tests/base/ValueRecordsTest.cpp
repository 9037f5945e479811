/*
 * Reads the records behind the brush list and the palette documents from JSON in the asset form
 * and checks the values that arrive. The brush test also writes its record out and reads it back,
 * with a real icon file behind the image path. The palette tests need no files, since their
 * colours and patterns stay plain strings.
 */
#include "TestResources.h"
#include "base/BrushConfig.h"
#include "base/DrawingPalette.h"
#include "base/ImageRegistry.h"
#include "base/JsonCodec.h"
#include "base/TempRoot.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>

using namespace tintora;
using nlohmann::json;

TEST(BrushConfig, ReadsFromTheBrushListAssetForm) {
    test_support::TestResources res;
    res.WritePng("Brushes/Icons/pencil");
    AppContext ctx({.resourceRoots = {res.Root()}, .logToStderr = false});
    BrushConfig config;
    // The type is stored as a number, and 4 reads as Pencil. The icon is given as a path without
    // an extension.
    const json asset =
        json::parse(R"({"type":4,"name":"Pencil","icon":"Brushes/Icons/pencil","bigIcon":"",)"
                    R"("tool":{"radius":0.05,"shape":"Brushes/Shapes/pencil","opacity":0.9},)"
                    R"("sound":"Sounds/Brushes/pencil","soundPlayOne":true,"soundStartTime":0.25})");
    ASSERT_TRUE(JsonCodec::ReadRecord(asset, config, JsonForm::Asset));
    EXPECT_EQ(config.type, BrushType::Pencil);
    ASSERT_TRUE(config.icon);
    EXPECT_EQ(ImageRegistry::StablePath(config.icon), "Brushes/Icons/pencil");
    EXPECT_FALSE(config.bigIcon);
    // `tool` stays a JSON object and is not mapped to fields, so its members are looked up by key;
    // at() throws if one is absent.
    EXPECT_EQ(config.tool.at("shape"), "Brushes/Shapes/pencil");
    EXPECT_DOUBLE_EQ(config.tool.at("radius").get<double>(), 0.05);
    EXPECT_EQ(config.sound, "Sounds/Brushes/pencil");
    EXPECT_TRUE(config.soundPlayOne);
    // 0.25 is exact in a float, so plain equality works here.
    EXPECT_EQ(config.soundStartTime, 0.25f);

    BrushConfig back;
    // Dumping and parsing again sends the record through real text, as a file would, and not just
    // through a JSON value in memory.
    JsonCodec::ReadRecord(json::parse(JsonCodec::WriteRecord(config, JsonForm::Asset).dump()), back,
                          JsonForm::Asset);
    EXPECT_EQ(back.tool, config.tool);
    // Both records name the same path, so they end up with the same texture object and not two
    // copies.
    EXPECT_EQ(back.icon.Get(), config.icon.Get());
}

TEST(ImportRecords, PaletteDocumentsReadWithTheirOwnKeys) {
    AppContext ctx;
    DrawingPalette doc;
    // The keys match the member names letter for letter, long ones included, so renaming a member
    // means changing its key as well.
    JsonCodec::ReadRecord(
        json::parse(R"({"debug_info_1":"v2","drawing_palette_color":[{"id":"c1","name":"Warm",)"
                    R"("colors":["#FF0000","#00FF00"],"market_availability_dev_note_not_parsed":"all"}],)"
                    R"("drawing_palette_pattern":[{"id":"p1","patterns":["stripes"]}],)"
                    R"("drawing_palette_gradient":[{"id":"g1","gradients":[)"
                    R"({"center_color":"#FFFFFF","end_color":"#000000"}]}]})"),
        doc, JsonForm::Asset);
    EXPECT_EQ(doc.debug_info_1, "v2");
    // Asserted first because the next lines index element 0, which must exist.
    ASSERT_EQ(doc.drawing_palette_color.size(), 1u);
    EXPECT_EQ(doc.drawing_palette_color[0].colors[1], "#00FF00");
    EXPECT_EQ(doc.drawing_palette_color[0].market_availability_dev_note_not_parsed, "all");
    EXPECT_EQ(doc.drawing_palette_pattern.at(0).patterns.at(0), "stripes");
    EXPECT_EQ(doc.drawing_palette_gradient.at(0).gradients.at(0).end_color, "#000000");

    TempRoot root;
    JsonCodec::ReadRecord(
        json::parse(R"({"name":"r","listColor":[{"type":2,"name":"n","colors":["#123456"]}]})"), root,
        JsonForm::Asset);
    ASSERT_EQ(root.listColor.size(), 1u);
    // The type in this document is compared as a bare number, and the colour below keeps its hex
    // text unconverted.
    EXPECT_EQ(root.listColor[0].type, 2);
    EXPECT_EQ(root.listColor[0].colors[0], "#123456");
}
