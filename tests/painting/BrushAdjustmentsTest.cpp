// The user's size and opacity of a brush: kept in the preference store per brush, applied to
// its tool on top of the authored radius and opacity and the view's pen scale, and back after
// a restart.

#include "painting/BrushAdjustments.h"
#include "BrushTestStage.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tintora;
using namespace tintora::brushtest;

TEST(BrushAdjustments, SizeAndOpacityArePerBrushAndSurviveARestart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    float authoredRadius = 0.f, authoredOpacity = 0.f, brushRadius = 0.f;
    {
        AppContext ctx{{.dataFolder = folder, .logToStderr = false}};
        BrushManager& brushes = BrushManager::I();
        const auto water = brushes.GetBrushInfo(BrushType::Watercolor);
        const auto brush = brushes.GetBrushInfo(BrushType::Brush);
        ASSERT_TRUE(water && brush);
        authoredRadius = water->pen->radius;
        authoredOpacity = water->pen->opacity;
        brushRadius = brush->pen->radius;
        brushes.OnPenScale(0.5f);
        brushes.SetBrushSize(BrushType::Watercolor, 2.f);
        brushes.SetBrushOpacity(BrushType::Watercolor, 0.5f);
        EXPECT_FLOAT_EQ(water->pen->radius, authoredRadius * 2.f * 0.5f);
        EXPECT_FLOAT_EQ(water->pen->opacity, authoredOpacity * 0.5f);
        EXPECT_FLOAT_EQ(brush->pen->radius, brushRadius * 0.5f); // other brushes keep theirs
        brushes.OnPenScale(1.f);
        EXPECT_FLOAT_EQ(water->pen->radius, authoredRadius * 2.f);
    }
    QByteArray prefs;
    ASSERT_TRUE(FileUtil::ReadFile(folder + "/Preferences.json", prefs));
    EXPECT_TRUE(prefs.contains("BrushSize.5")) << prefs.toStdString();
    EXPECT_TRUE(prefs.contains("BrushOpacity.5")) << prefs.toStdString();
    {
        AppContext ctx{{.dataFolder = folder, .logToStderr = false}};
        const auto water = BrushManager::I().GetBrushInfo(BrushType::Watercolor);
        const auto brush = BrushManager::I().GetBrushInfo(BrushType::Brush);
        EXPECT_FLOAT_EQ(water->pen->radius, authoredRadius * 2.f);
        EXPECT_FLOAT_EQ(water->pen->opacity, authoredOpacity * 0.5f);
        EXPECT_FLOAT_EQ(brush->pen->radius, brushRadius);
    }
}

// Out-of-range factors are held to the controls' ranges; brushes without a control ignore it.
TEST(BrushAdjustments, FactorsStayInRangeAndOnlyWhereThereIsAControl) {
    AppContext ctx;
    struct Case {
        BrushType type;
        float size, opacity;
        float expectedSize, expectedOpacity;
    };
    const Case cases[] = {
        {BrushType::Brush, 100.f, 0.f, BrushAdjustments::MaxSize, BrushAdjustments::MinOpacity},
        {BrushType::Pencil, 0.01f, 5.f, BrushAdjustments::MinSize, BrushAdjustments::MaxOpacity},
        {BrushType::Bucket, 2.f, 0.5f, 1.f, 1.f},
        {BrushType::Eraser, 1.5f, 0.5f, 1.5f, 1.f},
        {BrushType::Smudge, 0.5f, 0.5f, 0.5f, 1.f},
    };
    for (const Case& c : cases) {
        BrushAdjustments::SetSize(c.type, c.size);
        BrushAdjustments::SetOpacity(c.type, c.opacity);
        EXPECT_FLOAT_EQ(BrushAdjustments::Size(c.type), c.expectedSize) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(BrushAdjustments::Opacity(c.type), c.expectedOpacity) << static_cast<int>(c.type);
    }
    // A damaged value in the store reads as the authored size.
    AppContext::Current().Prefs().SetString("BrushSize.7", "big");
    EXPECT_FLOAT_EQ(BrushAdjustments::Size(BrushType::Spray), 1.f);
}
