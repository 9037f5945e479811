/*
 * Drives the colour page through its own widgets and checks what reaches the strip, the saved
 * record and the host's call log. OpenHost builds the host with its strip and a page that stays
 * inactive, and OpenPage activates that page. Taps then travel from rows and swatches to
 * ColourHost, which logs them and hands the palette to the strip. Custom palettes are stored
 * before OpenHost, so their rows are there when a test indexes them. Row 0 is the recent colours,
 * so palette n of a list sits in row n + 1.
 */
#include "ColourRig.h"

#include "colour/ColorPageItem.h"
#include "colour/ColorPageScrollView.h"
#include "colour/ColorSubPage.h"
#include "colour/CustomColorPageItem.h"
#include "colour/CustomSubPageTab.h"
#include "colour/EditConfirmPanel.h"
#include "colour/NewPaletteColorItem.h"
#include "colour/PaletteName.h"
#include "colour/SwatchFace.h"
#include "engine/ui/MemoryLocalization.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "screens/widgets/BannerSpace.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsTimeManager.h"

using namespace tintora;
using namespace tintora::test;

namespace {

class ColorPageTest : public ColourTest {
protected:
    // Valid only after OpenHost, which sets `host`.
    ColorPage& Page() { return *host->page; }
    // Index 0 is the custom tab, 1 plain, 2 gradient and 3 texture, the same order as the headers
    // in `tabs`.
    ColorSubPage& Tab(int k) { return *Page().pages[static_cast<size_t>(k)]; }

    void OpenPage() {
        Page().gameObject().SetActive(true);
        // Handles the Qt events posted by the activation before a test clicks or measures.
        QCoreApplication::processEvents();
    }

    // The saved record keeps this very object, so a test can still change the returned palette and
    // compare rows with it by pointer.
    std::shared_ptr<ColorPack> StoreCustom(const std::string& id) {
        auto pack = std::make_shared<ColorPack>();
        pack->packId = id;
        pack->name = "Mine " + id;
        pack->InitEmptyWhite();
        GameData::I().SavePack(pack);
        return pack;
    }
};

} // namespace

TEST_F(ColorPageTest, EveryTabBeginsWithTheRecentColoursAndOnlyThatRowHasAPlus) {
    StoreCustom("1");
    OpenHost();
    ASSERT_EQ(Page().pages.size(), 4u);
    // The leading 1 is the row of recent colours. With one stored palette the custom tab has 1 + 1
    // = 2 rows.
    const std::vector<size_t> expectedRows = {1 + 1, 1 + Palettes().colorPacks.size(),
                                              1 + Palettes().gradientPacks.size(),
                                              1 + Palettes().texturePacks.size()};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto& rows = Tab(k).items;
        ASSERT_EQ(rows.size(), expectedRows[static_cast<size_t>(k)]);
        EXPECT_EQ(rows[0]->GetColorPack(), GameData::I().GetRecentPack());
        // isHidden reads the button's own flag. isVisible would also be false for a button that is
        // merely inside a hidden parent, and the page is not open here.
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(!rows[i]->buttonPlus->isHidden(), i == 0);
    }
    // Custom palettes get the custom row, with its edit button.
    EXPECT_NE(dynamic_cast<CustomColorPageItem*>(Tab(0).items[1].data()), nullptr);
    // The edit button is tested as a pointer: rows of the app's own palettes have none, so code
    // that uses it must check first.
    EXPECT_TRUE(Tab(0).items[1]->buttonEdit);
    EXPECT_FALSE(Tab(1).items[1]->buttonEdit);
    // Tab 1 is focused at creation, its header white over the highlight.
    EXPECT_EQ(Page().tabScroller->CurrentIndex(), ColorPage::PlainTab);
    EXPECT_EQ(Page()._selectedTab, Page().tabs[1]);
    EXPECT_EQ(Page().tabs[1]->text->GetColor(), Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ(Page().tabs[0]->text->GetColor(), Color(0.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(Page().gameObject().ActiveSelf() == false);
}

// The plus is pressed on the gradient tab to show that the result is a custom palette whichever
// tab it comes from.
TEST_F(ColorPageTest, PlusSavesTheRecentColoursAsTheNextCustomPalette) {
    StoreCustom("1");
    StoreCustom("2");
    OpenHost();
    OpenPage();
    auto red = std::make_shared<ColorConfig>();
    red->color = Color::Red();
    // Added before the click because the editor gets a copy of the recent colours as they are
    // then. The newest colour stands first, hence the check of slot 0 below.
    GameData::I().AddToRecentPack(red);

    Tab(ColorPage::GradientTab).items[0]->buttonPlus->click();
    auto editor = Editor();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->pack);
    // Ids 1 and 2 are taken, so the next is 3, and the same number ends up in the default name.
    EXPECT_EQ(editor->pack->packId, "3");
    EXPECT_EQ(editor->pack->name, "New palette 3") << "the new palette's name in the language shown";
    EXPECT_EQ(editor->pack->type, ColorPackType::Custom);
    // The new palette must be its own object, or editing it would change the recent colours too.
    EXPECT_NE(editor->pack, GameData::I().GetRecentPack());
    EXPECT_EQ(editor->pack->colors[0]->color, Color::Red());
    EXPECT_NE(editor->pack->colors[0], red); // a deep copy

    editor->buttonSave->click();
    ASSERT_EQ(GameData::I().GetCustomPacks().size(), 3u);
    EXPECT_EQ(GameData::I().GetCustomPacks().back(), editor->pack);
    const auto& rows = Tab(ColorPage::CustomTab).items;
    // The custom tab gains its row without being reopened: one recent row, two older palettes and
    // the new one at the end make 4.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back()->GetColorPack(), editor->pack);
    EXPECT_NE(dynamic_cast<CustomColorPageItem*>(rows.back().data()), nullptr);
    EXPECT_EQ(rows.back()->textName->Text(), QStringLiteral("New palette 3"));
}

TEST_F(ColorPageTest, NewPaletteIsTenEmptySwatchesShownWhite) {
    OpenHost();
    OpenPage();
    Page().buttonNewPalette->click();
    // The page was on the plain tab; the button also moves it to the custom tab, where the palette
    // will get its row.
    EXPECT_EQ(Page().tabScroller->CurrentIndex(), ColorPage::CustomTab);
    auto editor = Editor();
    ASSERT_TRUE(editor && editor->pack);
    EXPECT_EQ(editor->pack->packId, "1");
    EXPECT_EQ(editor->pack->name, "New palette 1");
    ASSERT_EQ(editor->pack->colors.size(), 10u);
    // An empty slot is stored as Color::Clear() but painted white. The picture therefore cannot
    // tell an empty slot from a white one; only the stored colour can.
    for (size_t k = 0; k < editor->items.size(); ++k) {
        EXPECT_EQ(editor->pack->colors[k]->color, Color::Clear());
        EXPECT_EQ(editor->items[k]->img->GetColor(), Color::White());
    }
    editor->buttonSave->click();
    ASSERT_EQ(GameData::I().GetCustomPacks().size(), 1u);
    // Saving an untouched palette must not write the white of the display into the slots, or they
    // would stop being empty.
    for (const auto& c : GameData::I().GetCustomPacks()[0]->colors)
        EXPECT_EQ(c->color, Color::Clear());
}

TEST_F(ColorPageTest, AGradientSwatchShowsItsPaletteInTheStripMarksItAndClosesThePage) {
    OpenHost();
    OpenPage();
    const auto& pack = Palettes().gradientPacks[2];
    // gradientPacks[2] is in row 3, after the recent colours; the assertion guards that offset
    // before the tap.
    ColorPageItem& row = *Tab(ColorPage::GradientTab).items[3];
    ASSERT_EQ(row.GetColorPack(), pack);
    row.items[6]->click();

    // The whole log is compared, so an extra call or another order fails too. The focus call comes
    // before the selection: in ColourHost it shows the palette in the strip, closes the page and
    // raises the refresh, so the strip is already on the right palette when the colour is
    // selected.
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"slider", "focus:" + pack->packId + ":refresh", "select:page"}));
    EXPECT_EQ(host->lastSelected, pack->colors[6]);
    EXPECT_EQ(host->strip->currentType, ColorPackType::Gradient);
    // The strip has the same layout as the tab, the recent colours first and then one page per
    // gradient palette, so palette 2 is page 3 there as well.
    EXPECT_EQ(host->strip->PageCount(), 1 + static_cast<int>(Palettes().gradientPacks.size()));
    EXPECT_EQ(host->strip->currentIndex, 3);
    EXPECT_TRUE(host->strip->pages[3]->colorItems[6]->IsSelected());
    EXPECT_TRUE(row.items[6]->IsSelected());
    // A neighbouring swatch and, below, a neighbouring row are checked so that marking everything
    // would not pass.
    EXPECT_FALSE(row.items[5]->IsSelected());
    EXPECT_FALSE(row.selectedObject->isHidden());
    EXPECT_TRUE(Tab(ColorPage::GradientTab).items[2]->selectedObject->isHidden());
    EXPECT_FALSE(Page().IsOpen());
    // The saved kind and name are left to the strip's own taps.
    EXPECT_EQ(GameData::I().CurrentPackType(), ColorPackType::Plain);
}

TEST_F(ColorPageTest, TappingARowShowsItsPaletteAndClosingLeavesTheAdTimersIgnoreList) {
    OpenHost();
    auto timer = GameObject::Create("Ads")->AddComponent<AdsTimeManager>();
    OpenPage();
    // The test puts the page on the list itself, so an empty list afterwards shows that closing
    // took it off.
    timer->AddIgnoreMenu(Page().GetGameObjectRef());
    // Presses the row's own button near its corner, not a swatch.
    QTest::mouseClick(Tab(ColorPage::TextureTab).items[2]->button, Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 20));
    // A row tap only focuses the palette. It has no ":refresh" and no selection, which sets it
    // apart from a swatch tap.
    EXPECT_EQ(host->calls, std::vector<std::string>{"focus:" + Palettes().texturePacks[1]->packId});
    EXPECT_EQ(host->strip->currentType, ColorPackType::Texture);
    EXPECT_EQ(host->strip->currentIndex, 2);
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_TRUE(timer->ignoreMenuList.empty());

    // Closing with the close button does the same.
    OpenPage();
    timer->AddIgnoreMenu(Page().GetGameObjectRef());
    Page().buttonClose->click();
    EXPECT_FALSE(Page().IsOpen());
    EXPECT_TRUE(timer->ignoreMenuList.empty());
}

TEST_F(ColorPageTest, TheBottomBarStaysAboveTheBannerOnEveryOpening) {
    OpenHost();
    auto sdk = GameObject::Create("AdsSDK")->AddComponent<AdsSDK>();
    sdk->objBannerLayout->SetActive(true);
    // The banner has a height to report only once it is shown and laid out, so a frame runs first.
    Frames(1);
    const float banner = BannerSpace::Height();
    // With a height of 0 the checks below would pass without proving anything.
    ASSERT_GT(banner, 0.f);
    QWidget& uiCanvas = UIManager::UICanvas();
    const QWidget& bannerWidget = sdk->objBannerLayout->GetComponent<BaseUI>()->Widget();
    // Bar and banner have different parents, so both rectangles are mapped to the UI canvas before
    // they are compared.
    const QRect bannerRect(bannerWidget.mapTo(&uiCanvas, QPoint(0, 0)), bannerWidget.size());
    // Several openings catch an offset that adds up: with a banner of height 50, a bar raised
    // again each time would stand at 100 on the second opening.
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        OpenPage();
        Frames(1);
        EXPECT_FLOAT_EQ(RectTransform::Of(*Page().transBottom).anchoredPosition().y, banner);
        // The anchored position above is the layout's value; this is where the widget really ends
        // up.
        const QRect bar(Page().transBottom->mapTo(&uiCanvas, QPoint(0, 0)), Page().transBottom->size());
        EXPECT_FALSE(bar.intersects(bannerRect))
            << "bar " << bar.y() << "+" << bar.height() << ", banner at " << bannerRect.y();
        Page().Close();
        Frames(1);
    }
}

TEST_F(ColorPageTest, DeletingACustomPaletteRemovesItsRowAndTheSavedPalette) {
    StoreCustom("1");
    auto doomed = StoreCustom("2");
    OpenHost();
    OpenPage();
    auto& custom = Tab(ColorPage::CustomTab);
    ASSERT_EQ(custom.items.size(), 3u);
    // Called directly, this shows the panel alone, whereas a row's edit button opens the editor as
    // well.
    Page().ShowConfirmEdit(doomed);
    ASSERT_FALSE(Page().editConfirmPanel->isHidden());
    EXPECT_EQ(Page().editConfirmPanel->textName->Text(), QStringLiteral("Mine 2"));
    Page().editConfirmPanel->buttonDelete->click();
    EXPECT_TRUE(Page().editConfirmPanel->isHidden());
    ASSERT_EQ(custom.items.size(), 2u);
    // `doomed` still owns the palette, so its raw pointer can be used for the lookup after the
    // record has dropped it.
    EXPECT_EQ(custom.RowOf(doomed.get()), nullptr);
    ASSERT_EQ(GameData::I().GetCustomPacks().size(), 1u);
    EXPECT_EQ(GameData::I().GetCustomPacks()[0]->packId, "1");
    // Id 2 is free again after the deletion and is handed out next, so an id is unique only among
    // the palettes stored at the moment.
    EXPECT_EQ(GameData::I().GetNewPackId(), "2");
}

TEST_F(ColorPageTest, ACustomRowsEditButtonShowsThePanelAndOpensTheEditorOverIt) {
    auto mine = StoreCustom("1");
    OpenHost();
    OpenPage();
    Tab(ColorPage::CustomTab).items[1]->buttonEdit->click();
    // The palette being edited is kept statically, not per page, and the button must set it.
    EXPECT_EQ(ColorPage::SelectedColorPackToEdit(), mine);
    EXPECT_FALSE(Page().editConfirmPanel->isHidden());
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->pack, mine);
    // Cancel only hides the panel.
    Editor()->buttonClose->click();
    Page().editConfirmPanel->buttonCancel->click();
    EXPECT_TRUE(Page().editConfirmPanel->isHidden());
    // Neither closing the editor nor cancelling the panel removes the stored palette.
    EXPECT_EQ(GameData::I().GetCustomPacks().size(), 1u);
}

TEST_F(ColorPageTest, ADragHandsOverToTheTabsWhenItStartsMoreSidewaysThanUpright) {
    OpenHost();
    OpenPage();
    ColorPageScrollView& list = *Tab(ColorPage::PlainTab).scrollRect;
    // A list that fits its view could not move, and the scrolling cases would fail for the wrong
    // reason.
    ASSERT_GT(list.ScrollSize(), 0.f);
    // The larger absolute part of the first step decides. {-40, 39} goes to the tabs because 40 >
    // 39, although x is negative, and {20, 30} goes to the list.
    struct Case {
        Vec2 firstStep;
        bool scrollsList;
    } cases[] = {{{30.f, 20.f}, false}, {{-40.f, 39.f}, false}, {{20.f, 30.f}, true}, {{0.f, 12.f}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstStep.x);
        // List and tabs go back to their start so that no case inherits the movement of the one
        // before.
        list.SetScrollPosition(0.f);
        Page().tabScroller->JumpToIndex(ColorPage::PlainTab);
        Vec2 p{400.f, 600.f};
        list.OnBeginDrag(p, c.firstStep);
        // Exactly one side may own the drag: the list when it is vertical, otherwise the tab
        // scroller.
        EXPECT_EQ(list.isVertical, c.scrollsList);
        EXPECT_EQ(Page().tabScroller->IsDragging(), !c.scrollsList);
        // The pointer ends ten first steps from its start, for {-40, 39} at (0, 990). A growing y
        // scrolls the list forwards here, the opposite of Qt's widget coordinates.
        p = {p.x + c.firstStep.x * 10.f, p.y + c.firstStep.y * 10.f};
        list.OnDrag(p);
        list.OnEndDrag(p, {c.firstStep.x * 10.f, c.firstStep.y});
        // Lets the movement after the release play out before positions are read.
        Frames(30);
        if (c.scrollsList) {
            EXPECT_GT(list.ScrollPosition(), 0.f);
            EXPECT_EQ(Page().tabScroller->CurrentIndex(), ColorPage::PlainTab);
        } else {
            EXPECT_EQ(list.ScrollPosition(), 0.f);
            EXPECT_NE(Page().tabScroller->CurrentIndex(), ColorPage::PlainTab);
            // The marked header must follow a tab change made by dragging, not just one made by a
            // click.
            EXPECT_EQ(Page()._selectedTab->tabIndex, Page().tabScroller->CurrentIndex());
        }
    }
}

TEST_F(ColorPageTest, PointerDragsOnARowScrollTheListOrChangeTheTab) {
    OpenHost();
    OpenPage();
    ColorPageScrollView& list = *Tab(ColorPage::PlainTab).scrollRect;
    QWidget& tabs = *Page().tabScroller;
    QWidget* swatch = Tab(ColorPage::PlainTab).items[2]->items[4];
    // The press lands on a swatch, so these drags also prove that a swatch passes a drag on
    // instead of keeping it. The point is in the tab scroller's coordinates, as Drag expects.
    const QPoint start = swatch->mapTo(&tabs, swatch->rect().center());

    // Mostly upright, 160 against 30. Qt's y grows downwards, so -160 pushes the list up and
    // scrolls it forwards.
    Drag(tabs, start, start + QPoint(-30, -160), 8);
    Frames(40);
    EXPECT_GT(list.ScrollPosition(), 100.f);
    EXPECT_EQ(Page().tabScroller->CurrentIndex(), ColorPage::PlainTab);

    list.SetScrollPosition(0.f);
    // Mapped anew because the swatch moves with the list.
    const QPoint again = swatch->mapTo(&tabs, swatch->rect().center());
    // Mostly sideways, 240 against 90; a drag to the left leads from tab 1 to tab 2.
    Drag(tabs, again, again + QPoint(-240, 90), 8);
    Frames(40);
    EXPECT_EQ(Page().tabScroller->CurrentIndex(), ColorPage::GradientTab);
    EXPECT_EQ(Page()._selectedTab, Page().tabs[ColorPage::GradientTab]);
    EXPECT_TRUE(host->calls.empty()); // neither drag chose the swatch
}

TEST_F(ColorPageTest, EmptySlotsOfACustomPaletteCannotBeChosenOnThePageOrInTheStrip) {
    auto mine = StoreCustom("1");
    // StoreCustom leaves white in the slots, so they are cleared by hand before OpenHost builds
    // the rows.
    for (auto& swatch : mine->colors)
        swatch->color = Color::Clear(); // as the editor saves slots never filled
    mine->colors[0]->color = Color::Red();
    OpenHost();
    OpenPage();
    ColorPageItem& row = *Tab(ColorPage::CustomTab).items[1];
    ASSERT_EQ(row.GetColorPack(), mine);
    GameData& data = GameData::I();
    // Taken before the tap, so that a change of palette, slot or colour in the saved record shows
    // even if the host was never called.
    const std::string packBefore = data.CurrentColorPackId();
    const int slotBefore = data.IndexOnColorPack();
    const Color colourBefore = data.CurrentColor();

    row.items[3]->click();
    EXPECT_TRUE(host->calls.empty()) << "an empty slot on the page is no colour";
    EXPECT_EQ(data.CurrentColorPackId(), packBefore);
    EXPECT_EQ(data.IndexOnColorPack(), slotBefore);
    EXPECT_EQ(data.CurrentColor(), colourBefore);
    EXPECT_TRUE(Page().IsOpen());
    // The same row accepts its filled slot, so the refusal is per slot. This tap also brings the
    // palette into the strip for the second half.
    row.items[0]->click();
    EXPECT_EQ(host->lastSelected, mine->colors[0]) << "its filled slot is";

    host->calls.clear();
    ColorItem& empty = *host->strip->pages.at(static_cast<size_t>(host->strip->currentIndex))->colorItems[3];
    // Makes sure the strip item really stands for the empty slot before it is tapped.
    ASSERT_EQ(empty.Config(), mine->colors[3]);
    empty.click();
    EXPECT_TRUE(host->calls.empty()) << "nor in the strip";
    // Still the filled slot 0, not the tapped slot 3.
    EXPECT_EQ(data.IndexOnColorPack(), 0);
    EXPECT_FALSE(empty.IsSelected());
}

TEST_F(ColorPageTest, TheAppsPalettesShowTheirNamesInTheLanguageAndTheUsersKeepTheirs) {
    StoreCustom("1");
    auto table = std::make_shared<MemoryLocalization>("en");
    const std::string basic = PaletteName::Term(*Palettes().colorPacks[0]);
    // Only French gets these terms, so English has to fall back to the stored names.
    table->SetTerm("fr", basic, "Basiques");
    table->SetTerm("fr", "PaletteName_RecentColors", "Couleurs récentes");
    Localization::Install(table);
    OpenHost();
    OpenPage();
    ColorSubPage& plain = Tab(ColorPage::PlainTab);
    const std::string stored = Palettes().colorPacks[0]->name;
    EXPECT_EQ(plain.items[1]->textName->Text().toStdString(), stored) << "no translation: the stored name";
    // The rows already exist and no frame runs after this, so the labels must update from the
    // language change alone.
    table->SetCurrentLanguage("fr");
    EXPECT_EQ(plain.items[0]->textName->Text(), QStringLiteral("Couleurs récentes"));
    EXPECT_EQ(plain.items[1]->textName->Text(), QStringLiteral("Basiques"));
    EXPECT_EQ(Palettes().colorPacks[0]->name, stored) << "the stored name is unchanged";
    // A name given by the user is shown as it is, even after the switch.
    EXPECT_EQ(Tab(ColorPage::CustomTab).items[1]->textName->Text(), QStringLiteral("Mine 1"));
}
