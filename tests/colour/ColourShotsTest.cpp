#include "ColourRig.h"
#include "support/AccessibilityAudit.h"
#include "support/ClippedTexts.h"
#include "support/PopupWidth.h"
#include "support/ShotSettings.h"
#include "support/UnreachableButtons.h"

#include "colour/ColorPageItem.h"
#include "colour/ColorSubPage.h"
#include "colour/EditConfirmPanel.h"
#include "colour/NewPaletteColorItem.h"
#include "engine/ui/PageView.h"
#include "engine/ui/WidgetScreenshot.h"
#include "screens/startup/TermLocalization.h"

#include <QImage>

using namespace tintora;
using namespace tintora::test;

namespace {

// Pictures of the colour page's tabs and of the editor at phone sizes and on a small phone
// in every language, kept under the temp folder for a person to look at; each also checks
// that a swatch is drawn in its colour and that no text on it is cut.
class ColourShotsTest : public ColourTest, public ::testing::WithParamInterface<ShotSetting> {
protected:
    ColourShotsTest() : ColourTest(GetParam().size) {}

    // The test's name already holds the size and the language; checks the texts on the way.
    QString Name(const QString& what) {
        for (const auto& text : ClippedTexts(canvas))
            ADD_FAILURE() << GetParam().language << " " << what.toStdString() << ": " << text;
        return what;
    }

    // The colour drawn at the centre of `w`, read from a grab of the whole canvas.
    QColor DrawnAt(const QImage& shot, QWidget& w) {
        const QPoint c = w.mapTo(&canvas, w.rect().center());
        return shot.pixelColor(c * shot.devicePixelRatio());
    }

    static void ExpectNear(const QColor& drawn, const Color& expected) {
        EXPECT_NEAR(drawn.redF(), expected.r, 0.02);
        EXPECT_NEAR(drawn.greenF(), expected.g, 0.02);
        EXPECT_NEAR(drawn.blueF(), expected.b, 0.02);
    }
};

} // namespace

TEST_P(ColourShotsTest, ColourPageTabsAndTheEditor) {
    // The app's own texts, so the pictures show what a user reads.
    Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
    Localization::Current().SetCurrentLanguage(GetParam().language);
    auto mine = std::make_shared<ColorPack>();
    mine->packId = "1";
    mine->name = "Sunday garden";
    mine->InitEmptyWhite();
    const Color garden[] = {
        {0.93f, 0.35f, 0.42f, 1.f}, {0.98f, 0.72f, 0.3f, 1.f}, {0.45f, 0.75f, 0.38f, 1.f}};
    for (int i = 0; i < 3; ++i)
        mine->colors[static_cast<size_t>(i)]->color = garden[i];
    GameData::I().SavePack(mine);
    auto recent = std::make_shared<ColorConfig>();
    recent->color = {0.25f, 0.55f, 0.95f, 1.f};
    GameData::I().AddToRecentPack(recent);
    GameData::I().SetCurrentColorPackId(ColorPackList::I()->colorPacks[0]->packId);
    GameData::I().SetIndexOnColorPack(2);

    auto& h = OpenHost();
    QImage strip = canvas.grab().toImage();
    EXPECT_TRUE(WidgetScreenshot::Save(canvas, ShotPath(Name("strip"))));
    ExpectNear(DrawnAt(strip, *h.strip->pages[1]->colorItems[5]->image),
               ColorPackList::I()->colorPacks[0]->colors[5]->color);

    h.page->gameObject().SetActive(true);
    const char* names[] = {"custom", "plain", "gradient", "texture"};
    for (int k = 0; k < 4; ++k) {
        h.page->ClickTab(k);
        Frames(2);
        QCoreApplication::processEvents();
        const QImage shot = canvas.grab().toImage();
        EXPECT_TRUE(WidgetScreenshot::Save(canvas, ShotPath(Name(QString::fromLatin1(names[k])))));
        ColorPageItem& row = *h.page->pages[static_cast<size_t>(k)]->items[0];
        ExpectNear(DrawnAt(shot, *row.items[0]->preview), recent->color);
    }
    h.page->ShowConfirmEdit(mine);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WidgetScreenshot::Save(canvas, ShotPath(Name("edit-panel"))));
    h.page->editConfirmPanel->hide();

    UIManager::Show(NewPalettePopup::Name, {mine});
    Frames(2);
    auto editor = Editor();
    ASSERT_TRUE(editor);
    editor->items[3]->click();
    QCoreApplication::processEvents();
    const QImage shot = canvas.grab().toImage();
    EXPECT_TRUE(WidgetScreenshot::Save(canvas, ShotPath(Name("editor"))));
    for (const auto& button : UnreachableButtons(editor->Widget()))
        ADD_FAILURE() << "editor: a click does not reach " << button;
    for (const auto& problem : AccessibilityProblems(editor->Widget()))
        ADD_FAILURE() << "editor: " << problem;
    if (IsWindowShape(GetParam().size)) {
        EXPECT_LE(WidestCard(editor->Widget()), ReadablePopupWidth) << "the editor is too wide to read";
    }
    ExpectNear(DrawnAt(shot, *editor->items[0]->img), garden[0]);
    ExpectNear(DrawnAt(shot, *editor->items[3]->img), editor->ComposedColor());
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ColourShotsTest, ::testing::ValuesIn(PhoneSizesInEnglish()), ShotName);
INSTANTIATE_TEST_SUITE_P(WindowShapes, ColourShotsTest, ::testing::ValuesIn(WindowShapes()), ShotName);
INSTANTIATE_TEST_SUITE_P(SmallPhoneEveryLanguage, ColourShotsTest,
                         ::testing::ValuesIn(SmallPhoneInEveryLanguage()), ShotName);
