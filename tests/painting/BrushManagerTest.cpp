/*
 * Checks how the BrushManager makes tools on request, switches between them and passes colour,
 * texture, pen scale and tiling on to their pens. Each test builds a fresh AppContext and then a
 * BrushStage, which gives the manager its camera and enables the brushes. Settings go in through
 * the manager and are read back from the pens, from the events it raises and, for colour and
 * texture, from GameData.
 */
#include "painting/BrushManager.h"
#include "BrushTestStage.h"
#include "engine/core/Preferences.h"
#include "painting/BrushConfigs.h"
#include "painting/SoundSetting.h"
#include "save/GameData.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::brushtest;

namespace {

// Relies on the enum running without gaps from 0 and on Smudge being its last value; a type added
// after Smudge would be skipped by every test that loops over this list.
std::vector<BrushType> AllTypes() {
    std::vector<BrushType> types;
    for (int t = 0; t <= static_cast<int>(BrushType::Smudge); ++t)
        types.push_back(static_cast<BrushType>(t));
    return types;
}

// Asking for a tool is what creates it, so tests that inspect all pens call this first. A failed
// ASSERT leaves only this helper, not the test that called it.
void MakeAllTools() {
    for (BrushType t : AllTypes())
        ASSERT_TRUE(BrushManager::I().GetBrushInfo(t)) << static_cast<int>(t);
}

} // namespace

TEST(BrushManager, ToolsAreMadeOnceUnderTheContainerAndExactlyOneIsActive) {
    AppContext ctx;
    BrushStage stage(16, 16);
    BrushManager& brushes = BrushManager::I();
    int brushChanged = 0;
    BrushManager::OnBrushChanged().Subscribe([&] { ++brushChanged; });

    MakeAllTools();
    EXPECT_EQ(brushes.brushContainer->ChildCount(), 14);
    EXPECT_EQ(brushes.GetBrushInfo(BrushType::Pencil), brushes.GetBrushInfo(BrushType::Pencil));
    // Creating fourteen tools must not select one: the current tool is set only by SetBrushActive.
    EXPECT_FALSE(DecalBrush::Active()) << "tools wait inactive until one is made current";
    EXPECT_FALSE(BrushManager::CurrentBrushInfo());

    brushes.SetBrushActive(BrushType::Spray);
    brushes.SetBrushActive(BrushType::Marker);
    EXPECT_EQ(brushChanged, 2);
    EXPECT_EQ(BrushManager::CurrentBrushType(), BrushType::Marker);
    EXPECT_EQ(DecalBrush::Active(), brushes.GetBrushInfo(BrushType::Marker)->pen);
    // Counts each child's own active flag, so a Spray left on after the switch to Marker would
    // make this 2.
    int active = 0;
    for (const auto& child : brushes.brushContainer->Children())
        active += child->ActiveSelf();
    EXPECT_EQ(active, 1);

    brushes.DisableBrush();
    EXPECT_FALSE(DecalBrush::Active()) << "the container switches every tool off";
    brushes.EnableBrush();
    EXPECT_TRUE(DecalBrush::Active());
}

TEST(BrushManager, ATypeWithoutConfigurationHasNoTool) {
    AppContext ctx;
    BrushStage stage(16, 16);
    auto list =
        BrushConfigs::FromJsonText(R"({"configs": [{"type": 2, "name": "Brush", "tool": {"radius": 0.3}}]})");
    // Installed before the first GetBrushInfo, because a tool is built from the configuration in
    // place when it is asked for.
    BrushConfigs::SetInstance(list);
    BrushManager& brushes = BrushManager::I();
    EXPECT_TRUE(brushes.GetBrushInfo(BrushType::Brush));
    EXPECT_FALSE(brushes.GetBrushInfo(BrushType::Pencil));
    brushes.SetBrushActive(BrushType::Brush);
    // The switch goes through even though there is no tool to switch to: the current type becomes
    // Pencil while its info stays empty.
    brushes.SetBrushActive(BrushType::Pencil);
    EXPECT_EQ(BrushManager::CurrentBrushType(), BrushType::Pencil);
    EXPECT_FALSE(BrushManager::CurrentBrushInfo());
    EXPECT_FALSE(DecalBrush::Active()) << "the previous tool was switched off";
}

TEST(BrushManager, ColourReachesEveryToolButTheEraserAndIsSaved) {
    AppContext ctx;
    BrushStage stage(16, 16);
    BrushManager& brushes = BrushManager::I();
    MakeAllTools();
    brushes.SetBrushActive(BrushType::Eraser);
    // Read while the eraser is the current tool, so the test also shows that being current does
    // not make it take the new colour.
    const Color eraserColour = brushes.GetBrushInfo(BrushType::Eraser)->pen->color;
    Color raised;
    BrushManager::OnColorChanged().Subscribe([&](Color c) { raised = c; });

    const Color teal{0.1f, 0.6f, 0.6f, 1.f};
    brushes.SetColor(teal);
    for (BrushType t : AllTypes()) {
        const Color c = brushes.GetBrushInfo(t)->pen->color;
        EXPECT_EQ(c, t == BrushType::Eraser ? eraserColour : teal) << static_cast<int>(t);
    }
    EXPECT_EQ(raised, teal);
    EXPECT_EQ(GameData::I().CurrentColor(), teal);
    EXPECT_TRUE(GameData::I().ShouldSave());
}

TEST(BrushManager, ATextureTurnsThePensWhiteAndNoTextureKeepsThemWhite) {
    AppContext ctx;
    BrushStage stage(16, 16);
    BrushManager& brushes = BrushManager::I();
    MakeAllTools();
    auto texture = Texture2D::Create(4, 4);
    std::vector<Ref<Texture2D>> raised;
    BrushManager::OnTextureChanged().Subscribe([&](const Ref<Texture2D>& t) { raised.push_back(t); });

    // Starting from red makes the white below attributable to SetTexture and not to a pen's
    // initial colour.
    brushes.SetColor(Color::Red());
    brushes.SetTexture(texture);
    brushes.SetTexture({});
    for (BrushType t : AllTypes()) {
        const DecalBrush& pen = *brushes.GetBrushInfo(t)->pen;
        EXPECT_FALSE(pen.tileTexture) << static_cast<int>(t);
        if (t != BrushType::Eraser) {
            EXPECT_EQ(pen.color, Color::White()) << "colours stay until the next SetColor";
        }
    }
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0], texture);
    EXPECT_FALSE(raised[1]);
    EXPECT_FALSE(GameData::I().CurrentTexture());

    // The loop above ran after the texture was cleared, when no pen had one; only with a texture
    // set again does the eraser's empty slot prove anything.
    brushes.SetTexture(texture);
    EXPECT_FALSE(brushes.GetBrushInfo(BrushType::Eraser)->pen->tileTexture)
        << "the eraser never takes a texture";
}

TEST(BrushManager, PenScaleIsTakenFromTheAuthoredRadiusNotCompounded) {
    AppContext ctx;
    BrushStage stage(16, 16);
    BrushManager& brushes = BrushManager::I();
    MakeAllTools();
    // The radii must be read before the first OnPenScale, while they still hold their authored
    // values.
    std::map<BrushType, float> authored;
    for (BrushType t : AllTypes())
        authored[t] = brushes.GetBrushInfo(t)->pen->radius;
    // Scaling by 0.5 twice must leave half the authored radius; multiplying the current radius
    // each time would leave a quarter.
    brushes.OnPenScale(0.5f);
    brushes.OnPenScale(0.5f);
    for (BrushType t : AllTypes())
        EXPECT_FLOAT_EQ(brushes.GetBrushInfo(t)->pen->radius, authored[t] * 0.5f) << static_cast<int>(t);
    brushes.OnPenScale(1.f);
    EXPECT_FLOAT_EQ(brushes.GetBrushInfo(BrushType::Brush)->pen->radius, authored[BrushType::Brush]);
}

TEST(BrushManager, UpdateOffsetMovesTheCurrentToolsTileTextureOnly) {
    AppContext ctx;
    BrushStage stage(16, 16);
    BrushManager& brushes = BrushManager::I();
    BrushStage::Use(BrushType::Brush);
    // Only x and y reach the pen, whose tiling values are two-dimensional.
    brushes.offset = {0.25f, 0.5f, 0.f};
    brushes.scale = {2.f, 3.f, 0.f};
    brushes.UpdateOffset();
    const DecalBrush& pen = *BrushManager::CurrentBrushInfo()->pen;
    EXPECT_EQ(pen.tilingOffset, Vec2(0.f, 0.f)) << "no tile texture: nothing to move";

    // Setting the texture is not what the test counts on to move the tiling; UpdateOffset is
    // called again once there is a texture to move.
    brushes.SetTexture(Texture2D::Create(4, 4));
    brushes.UpdateOffset();
    EXPECT_EQ(pen.tilingOffset, Vec2(0.25f, 0.5f));
    EXPECT_EQ(pen.tilingScale, Vec2(2.f, 3.f));
}
