// The home screen: its tabs, the category list built from the catalogue and the back key.

#include "ScreensFixture.h"
#include "catalogue/MyPictures.h"
#include "catalogue/MyPicturesCategory.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Input.h"
#include "engine/platform/InMemorySendToBack.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "screens/detail/CategoryUI.h"
#include "screens/home/HomeMenu.h"
#include "screens/works/LibraryPanel.h"
#include "screens/works/ProfilePanel.h"

#include <QBuffer>

using namespace tintora;
using namespace tintora::test;

namespace {

// Drives the home screen on the offscreen canvas: a test clicks a button, queues a key or calls a
// panel, steps frames where the effect needs time, then reads the widgets' state. The
// constructor's order matters, since the catalogue and the send-to-back service have to be in
// place before the screen is shown, and one frame must pass before its tabs and category items can
// be read. The service object is shared between the tests and the screen services, so a test can
// count requests or script a failure after the screen is up.
class HomeTest : public ScreensTest {
protected:
    HomeTest() {
        Catalogue();
        // Members are initialised before this body runs, so the pointer set here already holds its
        // object although it is declared further down.
        ScreenServices::Current().sendToBack = sendToBack;
        home = RefCast<HomeMenu>(UIManager::Show("HomeMenu"));
        Frames(1); // the screen starts: tabs wired, categories built
    }
    std::shared_ptr<InMemorySendToBack> sendToBack = std::make_shared<InMemorySendToBack>();
    Ref<HomeMenu> home;
};

} // namespace

TEST_F(HomeTest, TheFirstTabStartsSelectedAndTappingTheCurrentTabKeepsIt) {
    ASSERT_EQ(home->mainTabs.size(), 2u);
    ASSERT_TRUE(home->isInited);
    auto library = home->mainTabs[0];
    auto works = home->mainTabs[1];
    EXPECT_EQ(home->currentMainTab, library);
    // A selected tab has an active panel, an opaque background (alpha 1) and its own selected text
    // colour; an unselected one keeps its background widget but at alpha 0.
    auto selectedLooks = [](const Ref<Home_MainTap>& tab, bool on) {
        EXPECT_EQ(tab->panel->gameObject().ActiveSelf(), on);
        EXPECT_FLOAT_EQ(tab->bg->GetColor().a, on ? 1.f : 0.f);
        EXPECT_EQ(tab->textName->GetColor(), on ? tab->colorSelected : tab->colorUnSelected);
    };
    selectedLooks(library, true);
    selectedLooks(works, false);

    works->Button()->click();
    selectedLooks(library, false);
    selectedLooks(works, true);
    works->Button()->click();
    selectedLooks(works, true);
    EXPECT_EQ(home->currentMainTab, works);
    EXPECT_EQ(works->bg->GetColor().r, library->bg->GetColor().r) << "only the alpha changes";
}

TEST_F(HomeTest, CategoryListFollowsTheCatalogueWithCaptionTerms) {
    const auto& items = home->libraryPanel->categoryUI->Items();
    // The fixture's default catalogue has "animals" with six pictures and "empty" with none, so a
    // category without pictures still gets an item.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->category->name, "animals");
    EXPECT_EQ(items[0]->textName->Term(), "Cat_Animals");
    EXPECT_EQ(items[1]->textName->Term(), "Cat_Empty");
    EXPECT_EQ(CategoryItem::CaptionTerm("aBc"), "Cat_ABc") << "only the first character changes";
    EXPECT_TRUE(items[0]->icon->GetSprite());
}

TEST_F(HomeTest, TheUsersFirstOwnPictureBringsMyPicturesFirstIntoTheList) {
    QImage outline(40, 30, QImage::Format_ARGB32);
    // A single black line across the middle of a transparent image is enough of an outline to
    // store.
    outline.fill(Qt::transparent);
    for (int x = 0; x < 40; ++x)
        outline.setPixel(x, 15, qRgba(0, 0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(outline.save(&buffer, "PNG"));
    const auto picture = MyPictures::Add(png, "Mine", "lineart", 0);
    ASSERT_TRUE(picture);
    // Storing the picture and listing it in the loaded catalogue are separate calls; the items on
    // screen follow at the refresh below.
    MyPicturesCategory::Added(*TextureConfigList::I(), *picture);

    home->libraryPanel->RefreshCounts(); // as on coming back home
    const auto& items = home->libraryPanel->categoryUI->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->category->name, MyPicturesCategory::Name);
    EXPECT_EQ(items[0]->textName->Term(), "Cat_My pictures");
    EXPECT_EQ(items[1]->category->name, "animals");
    // First in the grid too: above the others' cards.
    EXPECT_LT(items[0]->Widget().y(), items[1]->Widget().y() + 1);
    // Together the two checks allow the same row or a higher one, but demand a place strictly to
    // the left.
    EXPECT_LT(items[0]->Widget().x(), items[1]->Widget().x());
    home->libraryPanel->RefreshCounts();
    EXPECT_EQ(home->libraryPanel->categoryUI->Items().size(), 3u) << "added once";
}

TEST_F(HomeTest, TappingACategorySlidesItsGridInAndTheGridsBackSlidesHomeIn) {
    home->libraryPanel->categoryUI->Items()[0]->button->click();
    EXPECT_TRUE(SwitchMenu::IsSwitching());
    // The stepped time has to outlast the slide, because home is deactivated only once the switch
    // is over.
    Seconds(0.35);
    EXPECT_FALSE(home->gameObject().ActiveSelf());
    ASSERT_TRUE(UIManager::IsSpecificUIShown("DetailMenu"));
    auto grid = UIManager::IsSpecificUIShown("DetailMenu");
    grid->HandleAndroidBack();
    Seconds(0.35);
    EXPECT_TRUE(UIManager::IsSpecificUIShown("HomeMenu"));
    EXPECT_FALSE(UIManager::IsSpecificUIShown("DetailMenu"));
}

TEST_F(HomeTest, BackKeySendsTheAppToTheBackAndLogsAFailure) {
    home->HandleAndroidBack();
    EXPECT_EQ(sendToBack->requests, 1);
    EXPECT_TRUE(UIManager::IsSpecificUIShown("HomeMenu")) << "the app keeps running on its home screen";
    sendToBack->fail = true;
    home->HandleAndroidBack();
    // Logged compares whole lines, so both the prefix and the service's error text must match
    // exactly.
    EXPECT_TRUE(Logged("Cannot send the app to the back: scripted failure"));
}

TEST_F(HomeTest, EscapeMinimisesOnceAndARestoreCountsOneReturn) {
    // Sending to the back minimises the window: it loses focus and is hidden, so the
    // release of Escape goes to whatever window the user is in then.
    struct Minimiser final : ISendToBack {
        AppLifecycle* life = nullptr;
        int requests = 0;
        bool MoveTaskToBack(std::string*) override {
            ++requests;
            life->NotifyFocus(false);
            life->NotifyPause(true);
            return true;
        }
    };
    auto minimiser = std::make_shared<Minimiser>();
    minimiser->life = &Ctx().Lifecycle();
    ScreenServices::Current().sendToBack = minimiser;
    int returns = 0;
    // Adds 1 for an unpause and 0 for a pause: the minimiser's NotifyPause(true) leaves the count
    // at 0 and the restore below brings it to 1.
    Ctx().Lifecycle().OnPause.Subscribe([&](bool paused) { returns += !paused; });

    // Only the press is queued and no release ever follows, as when the window has lost the focus.
    Ctx().GetInput().QueueKey(Qt::Key_Escape, true, NoModifier, 9);
    Seconds(0.5);
    ASSERT_EQ(minimiser->requests, 1);
    Ctx().Lifecycle().NotifyPause(false); // the user restores the window
    Ctx().Lifecycle().NotifyFocus(true);
    // Time goes on after the restore so that a key still taken as held would have the chance to
    // ask for a second minimise.
    Seconds(1.0);
    EXPECT_EQ(minimiser->requests, 1) << "the restored window stays up";
    EXPECT_FALSE(Ctx().Lifecycle().IsPaused());
    EXPECT_EQ(returns, 1);
}
