// The catalogue on the home screen: the search (its table of queries in the user's language
// and in English, typing into it with key events, results as a grid, nothing found), the
// marks on picture cells and the categories' counts.

#include "ScreensFixture.h"

#include "catalogue/CatalogueNews.h"
#include "catalogue/ProgressStore.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/platform/InMemorySendToBack.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetScreenshot.h"
#include "framework/SwitchMenu.h"
#include "screens/detail/CatalogueSearch.h"
#include "screens/detail/CategoryUI.h"
#include "screens/detail/DetailMenu.h"
#include "screens/detail/PictureBadges.h"
#include "screens/home/HomeMenu.h"
#include "screens/startup/TermLocalization.h"
#include "screens/widgets/CustomScrollRect.h"
#include "screens/widgets/SearchBar.h"
#include "screens/works/LibraryPanel.h"
#include "screens/works/ProfilePanel.h"

#include <QDir>
#include <QTest>

using namespace tintora;
using namespace tintora::test;

namespace {

// animals_0 a cat, animals_1 an elephant, animals_2 a black cat; vehicles_0 a car. The other
// pictures have no name: they are found by their identifiers' words.
const char* const Terms = R"(Term,en,fr,de,vi
Cat_Animals,Animals,Animaux,Tiere,Động vật
Cat_Vehicles,Vehicles,Véhicules,Fahrzeuge,Xe cộ
Picture_animals_0,Cat,Chat,Katze,Mèo
Tags_animals_0,pet;kitten,animal de compagnie;chaton,Haustier;Kätzchen,thú cưng
Picture_animals_1,Elephant,Éléphant,Elefant,Voi
Tags_animals_1,wild;trunk,sauvage;trompe,wild;Rüssel,hoang dã
Picture_animals_2,Halloween cat,Chat d'Halloween,Halloween-Katze,Mèo Halloween
Tags_animals_2,pumpkin,citrouille,Kürbis,bí ngô
Picture_vehicles_0,Car,Voiture,Auto,Ô tô
Tags_vehicles_0,road,route,Straße,đường
Search_NoResults,No pictures match “%1”. Try a category:,Aucun dessin ne correspond à « %1 ». Essayez une catégorie :,Keine Bilder passen zu „%1“.,Không có tranh nào khớp với “%1”.
Search_ResultsTitle,“%1”,« %1 »,„%1“,“%1”
Category_Painted,%1 of %2 painted,%1 sur %2 coloriés,%1 von %2 ausgemalt,Đã tô %1/%2
Badge_Percent,%1%,%1 %,%1 %,%1%
Badge_New,New,Nouveau,Neu,Mới
Badge_Finished,Finished,Terminé,Fertig,Đã xong
)";

class SearchTest : public ScreensTest {
protected:
    SearchTest() : ScreensTest({{"animals", 4, 0}, {"vehicles", 2, 0}}) {
        Catalogue();
        TermTable table;
        EXPECT_TRUE(TermTable::Parse(Terms, table));
        localization = std::make_shared<TermLocalization>(std::move(table), QLocale::c());
        Localization::Install(localization);
        ScreenServices::Current().sendToBack = sendToBack;
    }

    std::vector<std::string> Found(const std::string& query) {
        std::vector<std::string> names;
        for (const auto& p : CatalogueSearch::Find(query))
            names.push_back(p->textureName);
        return names;
    }

    Ref<HomeMenu> ShowHome() {
        auto home = RefCast<HomeMenu>(UIManager::Show("HomeMenu"));
        Frames(1);
        return home;
    }

    // The shown cell of a picture in the grid, or none.
    static LevelItem* CellOf(DetailMenu& grid, const std::string& name) {
        for (const auto& [view, row] : grid.Rows())
            for (const auto& cell : row->items)
                if (cell->textureConfigItem && cell->textureConfigItem->textureName == name &&
                    cell->container->isVisibleTo(&row->Widget()))
                    return cell.Get();
        return nullptr;
    }

    // A picture to look at, kept under <temp>/tintora-screen-shots.
    static QString ShotFile(const char* name) {
        return QDir::tempPath() + "/tintora-screen-shots/" + name + ".png";
    }

    std::shared_ptr<TermLocalization> localization;
    std::shared_ptr<InMemorySendToBack> sendToBack = std::make_shared<InMemorySendToBack>();
};

} // namespace

TEST_F(SearchTest, QueriesFindPicturesByNameCategoryAndTagInTheUsersLanguageAndInEnglish) {
    const struct {
        const char* language;
        const char* query;
        std::vector<std::string> found;
    } cases[] = {
        {"fr", "chat", {"animals_0", "animals_2"}}, // a name
        {"fr", "éléphant", {"animals_1"}},          // with its accents
        {"fr", "ELEPH", {"animals_1"}},             // a prefix, any case, no accents
        {"fr", "animaux", {"animals_0", "animals_1", "animals_2", "animals_3"}}, // a category
        {"fr", "véhic", {"vehicles_0", "vehicles_1"}},
        {"fr", "chaton", {"animals_0"}},           // a tag
        {"fr", "chat citrouille", {"animals_2"}},  // every word must match
        {"fr", "cat", {"animals_0", "animals_2"}}, // English is searched too
        {"fr", "katze", {}},                       // a third language is not
        {"de", "katze", {"animals_0", "animals_2"}},
        {"de", "strasse", {"vehicles_0"}},         // ß typed as ss
        {"vi", "meo", {"animals_0", "animals_2"}}, // Vietnamese without its marks
        {"vi", "o to", {"vehicles_0"}},
        {"fr", "3", {"animals_3"}}, // an unnamed picture's identifier
        {"fr", "licorne", {}},      // nothing found
        {"fr", "   ", {}},
    };
    for (const auto& c : cases) {
        localization->SetCurrentLanguage(c.language);
        EXPECT_EQ(Found(c.query), c.found) << c.language << ": \"" << c.query << '"';
    }
}

TEST_F(SearchTest, TypingAndReturnOpenTheResultsAsAGridTitledWithTheQuery) {
    localization->SetCurrentLanguage("fr");
    auto home = ShowHome();
    ASSERT_TRUE(home);
    SearchBar* bar = home->libraryPanel->search;
    ASSERT_TRUE(bar);
    bar->Field()->setFocus();
    QTest::keyClicks(bar->Field(), "Chat");
    EXPECT_EQ(bar->Text(), QStringLiteral("Chat")) << "key events type into the field";
    EXPECT_TRUE(bar->ClearButton()->isVisibleTo(bar));
    QTest::keyClick(bar->Field(), Qt::Key_Return);
    Seconds(1.0);
    auto grid = RefCast<DetailMenu>(UIManager::IsSpecificUIShown("DetailMenu"));
    ASSERT_TRUE(grid) << "the results open as a grid";
    ASSERT_TRUE(grid->category);
    EXPECT_EQ(grid->category->name, LibraryPanel::SearchCategoryName);
    ASSERT_EQ(grid->data().size(), 2u);
    EXPECT_EQ(grid->data()[0]->textureName, "animals_0");
    EXPECT_EQ(grid->textTitle->Text(), QStringLiteral("« Chat »"));
    localization->SetCurrentLanguage("de");
    EXPECT_EQ(grid->textTitle->Text(), QStringLiteral("„Chat“")) << "the title follows the language";
    // A category opened afterwards has its own title again.
    grid->Init({Category("animals")});
    EXPECT_EQ(grid->textTitle->Text(), QStringLiteral("Tiere"));
}

TEST_F(SearchTest, NothingFoundSaysSoAboveTheCategoriesUntilTheQueryChanges) {
    auto home = ShowHome();
    LibraryPanel& library = *home->libraryPanel;
    SearchBar* bar = library.search;
    bar->Field()->setFocus();
    QTest::keyClicks(bar->Field(), "unicorn");
    QTest::keyClick(bar->Field(), Qt::Key_Return);
    Frames(2);
    EXPECT_FALSE(UIManager::IsSpecificUIShown("DetailMenu")) << "no empty grid";
    ASSERT_TRUE(library.noResults->isVisibleTo(&library.Widget()));
    EXPECT_EQ(library.noResults->Text(), QStringLiteral("No pictures match “unicorn”. Try a category:"));
    EXPECT_EQ(library.categoryUI->Items().size(), 2u);
    EXPECT_TRUE(library.scroll->Widget().isVisibleTo(&library.Widget())) << "the categories are offered";
    EXPECT_GT(library.scroll->Widget().y(), library.noResults->y()) << "below the line";

    QTest::keyClick(bar->Field(), Qt::Key_Backspace);
    EXPECT_FALSE(library.noResults->isVisibleTo(&library.Widget())) << "an edit takes the line away";

    // Escape clears the field and stays there: it is not the screen's back key.
    QTest::keyClick(bar->Field(), Qt::Key_Escape);
    Frames(3);
    EXPECT_TRUE(bar->Text().isEmpty());
    EXPECT_EQ(sendToBack->requests, 0) << "the app was not sent away";
}

TEST_F(SearchTest, CellsMarkProgressFinishedAndNewAndCategoriesCountTheirPaintedPictures) {
    // animals_0 started (a count of 4 of 9 regions), animals_1 finished, animals_2 new.
    WritePainting("animals_0");
    WritePainting("animals_1");
    const std::string drawing = data.Path() + "/Drawing";
    ASSERT_TRUE(
        ProgressStore::WriteFile(ProgressStore::FileFor(drawing, "animals_0"), {9, 4, false}, nullptr));
    ASSERT_TRUE(
        ProgressStore::WriteFile(ProgressStore::FileFor(drawing, "animals_1"), {9, 9, true}, nullptr));
    Ctx().Prefs().SetString(CatalogueNews::LastVersionKey, "0.1.0");
    CatalogueNews::BeginRun(Ctx().Prefs(), "0.2.0");
    Catalogue()->FindTexture("animals_2")->addedIn = "0.2.0";
    Catalogue()->FindTexture("animals_3")->addedIn = "0.1.0";

    auto home = ShowHome();
    const auto& cards = home->libraryPanel->categoryUI->Items();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->textCount->Text(), QStringLiteral("2 of 4 painted"));
    EXPECT_EQ(cards[1]->textCount->Text(), QStringLiteral("0 of 2 painted"));

    cards[0]->OnClick();
    Seconds(1.0);
    auto grid = RefCast<DetailMenu>(UIManager::IsSpecificUIShown("DetailMenu"));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(CellsSettle());
    auto mark = [&](const std::string& name) {
        LevelItem* cell = CellOf(*grid, name);
        return cell ? cell->badges->Summary() : QStringLiteral("(no cell)");
    };
    EXPECT_EQ(mark("animals_0"), QStringLiteral("44%"));
    EXPECT_EQ(mark("animals_1"), QStringLiteral("Finished"));
    EXPECT_EQ(mark("animals_2"), QStringLiteral("New"));
    EXPECT_EQ(mark("animals_3"), QString());
    UIManager::UICanvas().resize(540, 960);
    Frames(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), ShotFile("search-grid-marks")));

    // A count landing after a save reaches the cell; a deletion takes the mark away.
    ProgressStore::Remember("animals_0", {9, 9, true});
    localization->SetCurrentLanguage("fr");
    EXPECT_EQ(mark("animals_0"), QStringLiteral("Terminé"));
    ASSERT_TRUE(CellOf(*grid, "animals_0"));
    EXPECT_EQ(CellOf(*grid, "animals_0")->button->toolTip(), QStringLiteral("Chat")) << "the card is named";
    GameData::I().SetTextureIsPainted("animals_1", false);
    TextureManager::I().RemoveTexture("animals_1");
    TextureManager::OnPaintStatusChanged().Raise(Catalogue()->FindTexture("animals_1"));
    EXPECT_EQ(mark("animals_1"), QString());
    EXPECT_FALSE(FileUtil::Exists(ProgressStore::FileFor(drawing, "animals_1")));

    // Back home, the count follows.
    grid->OnClose();
    Seconds(1.0);
    EXPECT_EQ(cards[0]->textCount->Text(), QStringLiteral("1 sur 4 coloriés"));
    Frames(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), ShotFile("search-home-counts")));
}

TEST_F(SearchTest, AWorksCellAddedBehindTheLibraryTabShowsTheCountThatLandedMeanwhile) {
    auto home = ShowHome();
    home->OnTabClicked(home->mainTabs[1]); // the works tab seen once, empty
    Frames(1);
    home->OnTabClicked(home->mainTabs[0]);
    Frames(1);
    auto picture = Catalogue()->FindTexture("animals_0");
    // A save, as the painting session makes it: the works list hears of the picture before
    // the record marks it painted, and the count lands later still.
    WritePainting("animals_0");
    GameData::I().SetTextureIsPainted("animals_0", false);
    auto texture = Texture2D::Create(6, 6);
    texture->Fill({255, 0, 0, 255});
    picture->UpdateDrawTexture(texture);
    TextureManager::I().AddMorePaintTextures(picture);
    GameData::I().SetTextureIsPainted("animals_0", true);
    ProgressStore::Remember("animals_0", {4, 1, false});

    home->OnTabClicked(home->mainTabs[1]);
    Frames(2);
    ASSERT_EQ(home->profilePanel->levelItems.size(), 1u);
    EXPECT_EQ(home->profilePanel->levelItems[0]->badges->Summary(), QStringLiteral("25%"));
}
