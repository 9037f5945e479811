// Pictures of the painting screen in each panel state and of its popups, at the phone size
// and at twice it, in one window of each shape (where no popup grows wider than a reader
// takes in), and on a small phone in every offered language, for judging the look
// (written under <temp>/tintora-game-shots). No text on them is cut.

#include "GameRig.h"
#include "support/AccessibilityAudit.h"
#include "support/ClippedTexts.h"
#include "support/PopupWidth.h"
#include "support/ShotSettings.h"
#include "support/UnreachableButtons.h"

#include "catalogue/TextureConfigList.h"
#include "colour/ColorItem.h"
#include "colour/ColorPage.h"
#include "colour/ColorPaletteItem.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/ui/WidgetScreenshot.h"
#include "screens/brushes/BrushPage.h"
#include "screens/saving/RatePopup.h"
#include "screens/saving/SavedPopup.h"
#include "screens/saving/ShareChoicePopup.h"
#include "screens/startup/TermLocalization.h"
#include "screens/widgets/Toast.h"
#include "screens/works/DeletePaintingPopup.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Looks the picture up in the shared catalogue, filling the list only while it is empty and
// loading the outline only when the entry has none, so a later test case reuses both. The outline
// is stored on the catalogue's own entry. The result is null without a list or a match, and the
// outline may still be missing, so callers check both.
Picture CataloguePicture(const std::string& name) {
    auto list = TextureConfigList::I();
    if (!list)
        return {};
    if (list->textures.empty())
        list->InitTextureList();
    auto p = list->FindTexture(name);
    if (p && !p->outlineSprite)
        p->outlineSprite = ResourceLoader::LoadSprite(p->texturePath);
    return p;
}

// One walk through the screen and its popups, run once per size and language. Problems found in
// Shot are recorded without stopping it, so the picture is still saved for looking at.
class Shots : public GameTest, public ::testing::WithParamInterface<ShotSetting> {
protected:
    // Saves the canvas; with `top`, the screen or popup on top, also checks that each of its
    // shown buttons takes a click.
    QString Shot(Session& s, const QString& name, QWidget* top = nullptr) {
        s.Frames(1);
        if (top) {
            for (const auto& button : UnreachableButtons(*top))
                ADD_FAILURE() << name.toStdString() << ": a click does not reach " << button;
            for (const auto& problem : AccessibilityProblems(*top))
                ADD_FAILURE() << name.toStdString() << ": " << problem;
            // The painting screen itself is exempt because it fills the window; the pages and
            // popups opened over it are measured.
            if (IsWindowShape(GetParam().size) && top != &GameMenu::I()->Widget()) {
                EXPECT_LE(WidestCard(*top), ReadablePopupWidth)
                    << name.toStdString() << ": a popup too wide to read";
            }
        }
        // The whole canvas is searched, not just `top`, so a cut text on the screen behind a popup
        // counts too.
        for (const auto& text : ClippedTexts(s.canvas))
            ADD_FAILURE() << GetParam().language << " " << name.toStdString() << ": " << text;
        const QSize size = GetParam().size;
        // For example, a 450 x 800 run in "fr" writes 450x800-fr-7-saved-popup.png; size and
        // language in the name keep runs from overwriting each other.
        QString path = QDir::tempPath() + QStringLiteral("/tintora-game-shots/%1x%2-%3-%4.png")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(QString::fromStdString(GetParam().language), name);
        EXPECT_TRUE(WidgetScreenshot::Save(s.canvas, path)) << path.toStdString();
        // Reading the file back proves that it decodes: an unreadable one gives a null image of
        // size 0 x 0, which fails the comparison.
        const QImage image(path);
        EXPECT_EQ(image.size(), size) << name.toStdString();
        return path;
    }

    // Taps swatch `slot` of the strip page on show.
    static void TapSwatch(Session& s, int slot) {
        ColorPaletteListView& strip = s.Strip();
        auto page = strip.pages.at(static_cast<size_t>(strip.currentIndex));
        auto swatches = page->findChildren<ColorItem*>();
        // Slot 5 needs at least six swatches on the page. A failure here leaves only this helper,
        // and the test carries on.
        ASSERT_GT(swatches.size(), slot);
        for (ColorItem* item : swatches) {
            // Matched by the swatch's own index, since the order of the found children need not be
            // the order on the strip.
            if (item->indexOnColorPack == slot)
                item->click();
        }
    }
};

TEST_P(Shots, PaintingScreenAndPopups) {
    Session s(data.Path(), GetParam().size);
    // The app's own texts, so the pictures show what a user reads.
    Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
    // Set before the screen opens, so it is built in the language under test.
    Localization::Current().SetCurrentLanguage(GetParam().language);
    Picture picture = CataloguePicture("animals_cat");
    ASSERT_TRUE(picture && picture->outlineSprite) << "the catalogue's cat";
    GameMenu& menu = s.Open(picture);
    s.Frames(2);
    const Vec2 c = s.PictureCentre();
    // Stroke offsets are written for a width of 1080 and scaled to the window: at 540 wide the
    // unit is 0.5, so an offset of 90 becomes 45.
    const float unit = static_cast<float>(GetParam().size.width()) / 1080.f;
    TapSwatch(s, 2);
    s.Stroke({c, c + Vec2{30.f, 0.f} * unit, c + Vec2{60.f, 20.f} * unit, c + Vec2{90.f, 40.f} * unit});
    TapSwatch(s, 5);
    s.Stroke({c - Vec2{100.f, 80.f} * unit, c - Vec2{40.f, 120.f} * unit, c - Vec2{0.f, 160.f} * unit});
    Shot(s, "1-full-panel", &menu.Widget());

    menu.buttonExpand->click();
    s.ctx.Loop().StepSeconds(0.4);
    Shot(s, "2-compact-bar", &menu.Widget());
    menu.buttonCollapse->click();
    s.ctx.Loop().StepSeconds(0.4);

    menu.buttonOver->click();
    menu.buttonPickColor->click();
    menu.buttonHistory->click();
    s.Frames(2);
    Shot(s, "3-picking-over-lines-history", &menu.Widget());
    // Clicks the same button a second time, so that its state is not carried into the later
    // pictures; picking and history get no second click.
    menu.buttonOver->click();

    menu.buttonMoreBrush->click();
    Shot(s, "4-brush-page", &menu.brushPage->Widget());
    menu.brushPage->buttonClose->click();

    menu.buttonMoreColor->click();
    s.Frames(2);
    Shot(s, "5-colour-page", &menu.colorPage->Widget());
    menu.OnButtonCloseMoreColorClick();

    menu.buttonBack->click();
    s.ctx.Loop().StepSeconds(0.3);
    Shot(s, "6-save-prompt", &UIManager::IsSpecificUIShown("SaveConfirmPopup")->Widget());
    // The prompt is hidden rather than answered, which leaves the painting open for the Done click
    // that follows.
    UIManager::Hide("SaveConfirmPopup");

    menu.buttonDone->click();
    s.Frames(2);
    auto saved = RefCast<SavedPopup>(UIManager::IsSpecificUIShown("SavedPopup"));
    // Stops the test here because this popup is used again for pictures 9 and 11.
    ASSERT_TRUE(saved);
    Shot(s, "7-saved-popup", &saved->Widget());
    saved->buttonPublish->click();
    s.ctx.Loop().StepSeconds(0.3);
    auto rate = RefCast<RatePopup>(UIManager::IsSpecificUIShown("RatePopup"));
    ASSERT_TRUE(rate);
    rate->OnStarClick(3);
    s.ctx.Loop().StepSeconds(0.3);
    Shot(s, "8-rate-popup", &rate->Widget());
    // Must go before the next picture, whose check needs the saved popup's buttons to be reachable
    // again.
    rate->Hide();
    s.ctx.Loop().StepSeconds(0.3);
    Shot(s, "9-saved-to-gallery", &saved->Widget());

    // The desktop's share sheet, then the toast its answer brings.
    ShareChoicePopup::RegisterTemplate();
    // Does nothing, because no target is ever picked; the toast is raised directly further down.
    std::function<void(ShareTarget)> chosen = [](ShareTarget) {};
    auto choices = UIManager::Show(ShareChoicePopup::Identifier, {chosen});
    ASSERT_TRUE(choices);
    s.Frames(1);
    Shot(s, "10-share-choices", &choices->Widget());
    UIManager::Hide(ShareChoicePopup::Identifier);
    Toast::ShowTerm("Share_Copied");
    // Passing the saved popup as `top` also checks that the toast does not keep clicks from its
    // buttons.
    Shot(s, "11-toast", &saved->Widget());

    // The question before a painting is deleted.
    DeletePaintingPopup::RegisterTemplate();
    // An empty action, so the prompt can be shown for the catalogue's picture without deleting
    // anything.
    std::function<void()> remove = [] {};
    auto confirm = UIManager::Show(DeletePaintingPopup::Identifier, {picture, remove});
    ASSERT_TRUE(confirm);
    s.ctx.Loop().StepSeconds(0.3);
    Shot(s, "12-delete-prompt", &confirm->Widget());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, Shots, ::testing::ValuesIn(PhoneSizesInEnglish()), ShotName);
// Only sizes that IsWindowShape accepts get the popup width check in Shot.
INSTANTIATE_TEST_SUITE_P(WindowShapes, Shots, ::testing::ValuesIn(WindowShapes()), ShotName);
INSTANTIATE_TEST_SUITE_P(SmallPhoneEveryLanguage, Shots, ::testing::ValuesIn(SmallPhoneInEveryLanguage()),
                         ShotName);

} // namespace
