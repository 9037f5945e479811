/*
 * Walks the sample screen through a popup, the back key and a slide to another menu, checking both
 * the manager's state and the pixels drawn. The steps share one UIManager and build on each other:
 * the popup must be closed before the slide starts from SampleMenu. Screenshots are saved at three
 * points on the way.
 */
#include "TestMenus.h"
#include "support/UiTestSupport.h"

#include "engine/core/FileUtil.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UICanvas.h"
#include "framework/SampleMenu.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"

#include <QImage>
#include <QTemporaryDir>

using namespace tintora;
using namespace tintora::test;

namespace {

// Icons of our own for the test's resource root, black on transparent like the app's.
void WriteIcons(const QString& root) {
    // Two drawings serve four icon names. The test checks no icon's shape, only that files of
    // those names exist to be loaded.
    const char* circle = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
        <circle cx="8" cy="8" r="6" fill="none" stroke="black" stroke-width="2"/></svg>)";
    const char* plus = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">
        <path d="M7 2h2v5h5v2H9v5H7V9H2V7h5z"/></svg>)";
    QDir().mkpath(root + "/UI/Icons");
    for (const auto& [name, svg] : {std::pair{"gear", circle}, std::pair{"brush", plus},
                                    std::pair{"share", circle}, std::pair{"arrow-counterclockwise", plus}})
        FileUtil::WriteFileAtomically((root + "/UI/Icons/" + name + ".svg").toStdString(), QByteArray(svg));
}

// Reads a pixel by fractions of the image's size, from 0 to 1. Scaling by size minus one keeps 1
// on the last pixel: across 540 pixels, 0.5 gives 269.5, cut to 269.
QColor Pixel(const QImage& img, float fx, float fy) {
    return img.pixelColor(static_cast<int>(fx * (img.width() - 1)),
                          static_cast<int>(fy * (img.height() - 1)));
}

} // namespace

TEST_F(UiTest, SampleScreenPopupBackKeyAndSlideLookRight) {
    QTemporaryDir assets;
    WriteIcons(assets.path());
    ctx.GetResources().AddRoot(assets.path().toStdString());
    SampleMenu::RegisterTemplates();
    RegisterTestMenus();

    // Opens SampleMenu as the first screen, so its templates are registered and the icon root is
    // added before this.
    UIManager::Init("UI/", "SampleMenu");
    QImage screen = UIManager::UICanvas().grab().toImage();
    ASSERT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), ShotPath("screen")));
    // A point near the top edge, clear of the popup's card, so that the same spot can be compared
    // again once the scrim covers it.
    const QColor background = Pixel(screen, 0.5f, 0.01f);
    EXPECT_NEAR(background.lightnessF(), 0.97, 0.02) << "a light background";

    auto popup = UIManager::Show("SamplePopup");
    QImage withPopup = UIManager::UICanvas().grab().toImage();
    ASSERT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), ShotPath("popup")));
    EXPECT_LT(Pixel(withPopup, 0.5f, 0.01f).lightnessF(), background.lightnessF() - 0.2) << "the scrim dims";
    EXPECT_EQ(Pixel(withPopup, 0.5f, 0.42f), QColor(Qt::white)) << "the popup's card";

    // Press and release go into separate frames, so the key is seen going down and is not left
    // held for the steps that follow.
    ctx.GetInput().QueueKey(Qt::Key_Escape, true);
    ctx.Loop().StepFrames(1);
    ctx.GetInput().QueueKey(Qt::Key_Escape, false);
    ctx.Loop().StepFrames(1);
    EXPECT_FALSE(UIManager::IsPopupShown()) << "the back key closed the popup";
    EXPECT_EQ(UIManager::GetCurrentMenu()->UIIdentifier, "SampleMenu");

    SwitchMenu::Switch("SampleMenu", "B", false);
    // Twelve frames in, the slide is still running and the screenshot catches it midway; six more
    // must finish it and leave SampleMenu hidden.
    ctx.Loop().StepFrames(12);
    ASSERT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), ShotPath("slide")));
    EXPECT_TRUE(SwitchMenu::IsSwitching());
    ctx.Loop().StepFrames(6);
    EXPECT_FALSE(SwitchMenu::IsSwitching());
    EXPECT_FALSE(UIManager::IsSpecificUIShown("SampleMenu"));
}
