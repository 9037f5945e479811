// The home, catalogue and works screens and their popups on a small phone (450 x 800
// pixels) in every offered language, and in one window of each shape in English: no text is
// cut, every shown button takes a click and has a name, a role and a place in the Tab order,
// no popup grows wider than a reader takes in, and a picture of each is kept under
// <temp>/tintora-screen-shots to look at.

#include "ScreensFixture.h"
#include "support/AccessibilityAudit.h"
#include "support/ClippedTexts.h"
#include "support/PopupWidth.h"
#include "support/ShotSettings.h"
#include "support/UnreachableButtons.h"

#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetScreenshot.h"
#include "screens/home/HomeMenu.h"
#include "screens/startup/TermLocalization.h"
#include "screens/works/LoadingNewPaintPopup.h"

#include <QDir>

using namespace tintora;
using namespace tintora::test;

namespace {

class ScreenShotsTest : public ScreensTest {
protected:
    ScreenShotsTest()
        : ScreensTest({{"animals", 3, 1}, {"vehicles", 2, 0}, {"buildings", 1, 0}, {"objects", 1, 0}}) {
        Catalogue();
        UIManager::UICanvas().resize(450, 800);
    }

    // Checks the whole canvas for cut texts and the screen or popup on top for its buttons.
    void Check(const std::string& language, const std::string& name, const Ref<BaseMenu>& top,
               bool popup = false) {
        Seconds(0.5); // screens slide and popups grow in
        Frames(2);
        QCoreApplication::processEvents();
        UICanvas& canvas = UIManager::UICanvas();
        for (const auto& text : ClippedTexts(canvas))
            ADD_FAILURE() << language << " " << name << ": " << text;
        if (!top) {
            ADD_FAILURE() << language << " " << name << " is not open";
            return;
        }
        for (const auto& button : UnreachableButtons(top->Widget()))
            ADD_FAILURE() << language << " " << name << ": a click does not reach " << button;
        for (const auto& problem : AccessibilityProblems(top->Widget()))
            ADD_FAILURE() << language << " " << name << ": " << problem;
        if (popup) {
            EXPECT_LE(WidestCard(top->Widget()), ReadablePopupWidth) << name << ": a popup too wide to read";
        }
        const QString file = QDir::tempPath() + "/tintora-screen-shots/" +
                             QString::fromStdString(name + "-" + language) + ".png";
        EXPECT_TRUE(WidgetScreenshot::Save(canvas, file)) << file.toStdString();
    }
};

} // namespace

TEST_F(ScreenShotsTest, EveryScreenInEveryLanguageShowsItsTextsWhole) {
    auto table = TermLocalization::LoadFromResources(QLocale::c());
    Localization::Install(table);
    // The works tab before anything is saved: its hint.
    for (const std::string& language : table->Table().Languages()) {
        table->SetCurrentLanguage(language);
        auto home = RefCast<HomeMenu>(UIManager::Show("HomeMenu"));
        ASSERT_TRUE(home);
        home->OnTabClicked(home->mainTabs[1]);
        Check(language, "3-home-works-empty", home);
    }
    // One saved painting, as saving leaves it, for the works tab and the painted-picture popup.
    WritePainting("animals_1");
    auto painted = Catalogue()->FindTexture("animals_1");
    auto texture = Texture2D::Create(6, 6);
    texture->Fill({0, 0, 255, 255});
    painted->UpdateDrawTexture(texture);
    TextureManager::I().AddMorePaintTextures(painted);
    // The grid also shows a picture whose outline cannot be read, with its caption.
    QFile broken(QString::fromStdString(assets.Path() + "/Pictures/vehicles/1.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    for (const std::string& language : table->Table().Languages()) {
        SCOPED_TRACE(language);
        table->SetCurrentLanguage(language);
        Check(language, "1-loading", UIManager::Show("StartLoadingMenu"));
        auto home = RefCast<HomeMenu>(UIManager::Show("HomeMenu"));
        ASSERT_TRUE(home);
        home->OnTabClicked(home->mainTabs[0]);
        CellsSettle();
        Check(language, "2-home-library", home);
        home->OnTabClicked(home->mainTabs[1]);
        CellsSettle();
        Check(language, "3-home-works", home);
        auto grid = UIManager::Show("DetailMenu", {Category("vehicles")});
        CellsSettle();
        Check(language, "4-grid", grid);
        Check(language, "5-painted-picture",
              UIManager::Show("LoadingOldPaintPopup", {painted, std::function<void()>()}));
        UIManager::Hide("LoadingOldPaintPopup");
        auto opening =
            UIManager::Show("LoadingNewPaintPopup", {Catalogue()->FindTexture("animals_2"),
                                                     std::function<void()>(), std::function<void()>()});
        Check(language, "6-opening", opening);
        Seconds(LoadingNewPaintPopup::EndSeconds);
        UIManager::Hide("DetailMenu");
    }
}

TEST_F(ScreenShotsTest, EveryScreenInEveryWindowShape) {
    Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
    Localization::Current().SetCurrentLanguage("en");
    WritePainting("animals_1");
    auto painted = Catalogue()->FindTexture("animals_1");
    auto texture = Texture2D::Create(6, 6);
    texture->Fill({0, 0, 255, 255});
    painted->UpdateDrawTexture(texture);
    TextureManager::I().AddMorePaintTextures(painted);
    for (const ShotSetting& shape : WindowShapes()) {
        const QSize size = shape.size;
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        UIManager::UICanvas().resize(size);
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        auto home = RefCast<HomeMenu>(UIManager::Show("HomeMenu"));
        ASSERT_TRUE(home);
        home->OnTabClicked(home->mainTabs[0]);
        CellsSettle();
        Check("en", at + "-2-home-library", home);
        home->OnTabClicked(home->mainTabs[1]);
        CellsSettle();
        Check("en", at + "-3-home-works", home);
        auto grid = UIManager::Show("DetailMenu", {Category("animals")});
        CellsSettle();
        Check("en", at + "-4-grid", grid);
        Check("en", at + "-5-painted-picture",
              UIManager::Show("LoadingOldPaintPopup", {painted, std::function<void()>()}), true);
        UIManager::Hide("LoadingOldPaintPopup");
        auto opening =
            UIManager::Show("LoadingNewPaintPopup", {Catalogue()->FindTexture("animals_2"),
                                                     std::function<void()>(), std::function<void()>()});
        Check("en", at + "-6-opening", opening, true);
        Seconds(LoadingNewPaintPopup::EndSeconds);
        UIManager::Hide("DetailMenu");
    }
}
