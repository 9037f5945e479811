// My works: the works panel following the artwork store, the painted-picture popup
// (continue, replay, share, delete) and the opening-animation popup of a new picture.

#include "ScreensFixture.h"

#include "engine/core/FileUtil.h"
#include "engine/platform/InMemoryShareSheet.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/UICanvas.h"
#include "painting/LevelManager.h"
#include "painting/PaintingScene.h"
#include "save/GameData.h"
#include "save/SaveManager.h"
#include "screens/detail/LevelItem.h"
#include "screens/game/GameMenu.h"
#include "screens/game/GameScreens.h"
#include "screens/home/HomeMenu.h"
#include "screens/onboarding/OnboardingScreens.h"
#include "screens/works/DeletePaintingPopup.h"
#include "screens/works/LoadingNewPaintPopup.h"
#include "screens/works/LoadingOldPaintPopup.h"
#include "screens/works/ProfilePanel.h"

#include <QFile>
#include <QWidget>
#include <nlohmann/json.hpp>

using namespace tintora;
using namespace tintora::test;

namespace {

class WorksTest : public ScreensTest {
protected:
    WorksTest() {
        Catalogue();
        ScreenServices::Current().shareSheet = share;
        holder.resize(540, 400);
    }
    std::shared_ptr<TextureConfigItem> Picture(const std::string& name) {
        return Catalogue()->FindTexture(name);
    }
    // The works panel of a home screen opened on its works tab.
    Ref<ProfilePanel> WorksPanel() {
        auto home = RefCast<HomeMenu>(UIManager::Show("HomeMenu"));
        Frames(1);
        home->OnTabClicked(home->mainTabs[1]);
        return home->profilePanel;
    }
    // A saved painting as saving leaves it: file, flag, texture on the picture, library entry.
    void Save(const std::string& name) {
        WritePainting(name);
        auto picture = Picture(name);
        auto texture = Texture2D::Create(6, 6);
        texture->Fill({0, 0, 255, 255});
        picture->UpdateDrawTexture(texture);
        TextureManager::I().AddMorePaintTextures(picture);
    }
    std::vector<std::string> WorkNames(const ProfilePanel& panel) {
        std::vector<std::string> names;
        for (const auto& item : panel.levelItems)
            names.push_back(item->textureConfigItem->textureName);
        return names;
    }

    std::shared_ptr<InMemoryShareSheet> share = std::make_shared<InMemoryShareSheet>();
    QWidget holder;
};

} // namespace

TEST_F(WorksTest, WorksPanelStartsEmptyAddsNewWorksAtTheEndAndDropsADeletedOneAtTheEndOfTheFrame) {
    auto panel = WorksPanel();
    EXPECT_TRUE(panel->levelItems.empty());
    Save("animals_1");
    Save("animals_3");
    Save("animals_1"); // already listed: no second cell
    EXPECT_EQ(WorkNames(*panel), (std::vector<std::string>{"animals_1", "animals_3"}));
    auto removed = panel->levelItems.front();
    TextureManager::I().RemoveTexture("animals_1");
    EXPECT_EQ(WorkNames(*panel), std::vector<std::string>{"animals_3"});
    EXPECT_TRUE(removed) << "destroyed only at the end of the frame";
    Frames(1);
    EXPECT_FALSE(removed);
}

TEST_F(WorksTest, WorksPanelIsBuiltFromTheLibraryInItsOrder) {
    WritePainting("animals_4");
    WritePainting("animals_0");
    TextureManager::I().InitProfileTextures();
    auto panel = WorksPanel();
    EXPECT_EQ(WorkNames(*panel), (std::vector<std::string>{"animals_4", "animals_0"}));
    ASSERT_TRUE(CellsSettle());
    EXPECT_TRUE(panel->levelItems[0]->IsDrawTextureEnabled()) << "the painting is read for the cell";
}

// The library's copies of pictures painted in an earlier run are made at start-up, before any
// outline is read. Continuing such a picture and saving hands its copy the new painting; the
// copy's works cell must still read the outline (or the vector preview) to draw under it.
TEST_F(WorksTest, WorksContinuedAfterARestartShowTheirOutlineUnderThePainting) {
    PaintingScene::Build();
    const std::vector<std::string> names = {"animals_0", "animals_5"}; // raster, vector
    for (const auto& name : names)
        WritePainting(name);
    TextureManager::I().InitProfileTextures(); // start-up
    LevelManager& session = LevelManager::I();
    for (const auto& name : names) {
        session.textureConfigItem = Picture(name);
        LevelItem::EnsureLoaded(session.textureConfigItem); // opened from the grid
        session.LoadLevel();
        EXPECT_EQ(session.SaveTexture(), PaintingSaveError::None); // done
    }
    auto panel = WorksPanel();
    ASSERT_TRUE(CellsSettle());
    ASSERT_EQ(WorkNames(*panel), names);
    for (const auto& cell : panel->levelItems) {
        const std::string& name = cell->textureConfigItem->textureName;
        EXPECT_TRUE(cell->IsDrawTextureEnabled()) << name;
        EXPECT_TRUE(cell->isLoaded) << name;
        ASSERT_TRUE(cell->PreviewSprite()) << name << ": the painting alone, on no outline";
        EXPECT_FALSE(cell->PreviewSprite()->IsVector()) << name << ": a vector picture shows its rendering";
    }
}

// The works cell of a picture painted in this run binds the catalogue's own record, which its
// grid cell already follows: each later save must still reach the works cell.
TEST_F(WorksTest, AWorksCellShowsEverySaveOfItsPicture) {
    auto picture = Picture("animals_2");
    auto gridCell = LevelItem::Create({}, holder);
    gridCell->Init(picture);
    auto panel = WorksPanel();
    Save("animals_2"); // first Done: the works cell is made
    ASSERT_EQ(panel->levelItems.size(), 1u);
    const auto& worksCell = panel->levelItems.front();
    for (int save = 0; save < 2; ++save) { // painted more, Done again
        auto later = Texture2D::Create(6, 6);
        later->Fill({0, 255, 0, 255});
        picture->UpdateDrawTexture(later);
        TextureManager::I().AddMorePaintTextures(picture);
        for (const auto& cell : {gridCell, worksCell}) {
            ASSERT_TRUE(cell->DrawTextureSprite());
            EXPECT_EQ(cell->DrawTextureSprite()->texture, later) << "save " << save;
        }
    }
}

// Paintings of pictures left long ago are let go to save memory; tapping such a work shows
// its painting again and continuing it paints on the saved painting, not on a blank layer.
TEST_F(WorksTest, APaintingLetGoToSaveMemoryIsBackWhenItsWorkIsTappedAndContinued) {
    PaintingScene::Build();
    TextureManager::Budget().SetMaxBytes(3'000'000); // two 600 x 600 paintings
    LevelManager& session = LevelManager::I();
    auto panel = WorksPanel();
    auto home = RefCast<HomeMenu>(UIManager::IsSpecificUIShown("HomeMenu"));
    home->gameObject().SetActive(false); // painting: the home screen and its cells are hidden
    const std::vector<std::string> names = {"animals_0", "animals_1", "animals_2"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        session.textureConfigItem = Picture(names[i]);
        LevelItem::EnsureLoaded(session.textureConfigItem);
        session.LoadLevel();
        auto painting = Texture2D::Create(600, 600);
        painting->Fill({static_cast<std::uint8_t>(50 * (i + 1)), 0, 0, 255});
        session.paintableTexture->LoadFromData(painting->EncodeToPNG(), true);
        session.SaveTexture(); // Done
        ASSERT_TRUE(CellsSettle());
    }
    auto first = Picture("animals_0");
    ASSERT_FALSE(first->drawedTexture) << "the oldest painting was let go";
    const auto& cell = panel->levelItems.front();
    ASSERT_EQ(cell->textureConfigItem, first);
    EXPECT_TRUE(cell->IsDrawTextureEnabled()) << "its cell still draws its small copy";

    cell->OnClick(); // the moment the user taps it, before the cell is shown again
    auto popup = RefCast<LoadingOldPaintPopup>(UIManager::IsSpecificUIShown("LoadingOldPaintPopup"));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->imgPainted->GetSprite()) << "the popup shows the painting";
    ASSERT_TRUE(popup->imgPainted->GetSprite()->texture);
    EXPECT_EQ(popup->imgPainted->GetSprite()->texture->GetPixel32(300, 300).r, 50);

    popup->callback(); // Continue
    ASSERT_EQ(session.textureConfigItem, first);
    EXPECT_EQ(session.paintableTexture->GetPixel32(300, 300).r, 50) << "painted on the saved painting";
}

TEST_F(WorksTest, TappingACellOpensThePopupForItsState) {
    auto cell = LevelItem::Create({}, holder);
    cell->Init(Picture("animals_2"));
    cell->button->click();
    EXPECT_TRUE(UIManager::IsSpecificUIShown("LoadingNewPaintPopup"));
    UIManager::Hide("LoadingNewPaintPopup");
    Save("animals_2");
    cell->OnClick(); // the moment the user taps it, before the cell is shown again
    auto popup = RefCast<LoadingOldPaintPopup>(UIManager::IsSpecificUIShown("LoadingOldPaintPopup"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->textureConfigItem, Picture("animals_2"));
    EXPECT_TRUE(popup->callback);
    EXPECT_EQ(popup->imgPainted->GetSprite(), Picture("animals_2")->drawedSprite);
}

TEST_F(WorksTest, PlayAndReplayBothRunTheOpenActionAndClose) {
    for (const bool play : {true, false}) {
        int opened = 0;
        std::function<void()> open = [&opened] { ++opened; };
        auto popup = RefCast<LoadingOldPaintPopup>(
            UIManager::Show("LoadingOldPaintPopup", {Picture("animals_0"), open}));
        (play ? popup->buttonPlay : popup->buttonReplay)->click();
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(UIManager::IsSpecificUIShown("LoadingOldPaintPopup"));
    }
}

TEST_F(WorksTest, DeleteAsksFirstThenClearsEveryCellOfThePictureAndMakesItNewAgain) {
    GameData::I().Registry();
    SaveManager::I().Load();
    Save("animals_0");
    auto picture = Picture("animals_0");
    auto first = LevelItem::Create({}, holder);
    auto second = LevelItem::Create({}, holder);
    first->Init(picture);
    second->Init(picture->ProfileCopy());
    ASSERT_TRUE(first->IsDrawTextureEnabled());
    ASSERT_TRUE(second->IsDrawTextureEnabled());
    const auto texture = picture->drawedTexture;

    const QString file = QString::fromStdString(data.Path() + "/Drawing/animals_0.png");
    std::function<void()> open = [] {};
    auto popup = RefCast<LoadingOldPaintPopup>(UIManager::Show("LoadingOldPaintPopup", {picture, open}));
    auto confirm = [] {
        return RefCast<DeletePaintingPopup>(UIManager::IsSpecificUIShown(DeletePaintingPopup::Identifier));
    };
    // Nothing goes until the prompt is answered with Delete: Keep, close and the back key keep it.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        popup->buttonDelete->click();
        ASSERT_TRUE(confirm()) << "the prompt asks first";
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_TRUE(GameData::I().IsTexturePainted("animals_0"));
        if (way == 0)
            confirm()->buttonKeep->click();
        else if (way == 1)
            confirm()->buttonClose->click();
        else
            confirm()->HandleAndroidBack();
        Seconds(0.3); // the fade-out
        EXPECT_FALSE(confirm());
        EXPECT_TRUE(UIManager::IsSpecificUIShown("LoadingOldPaintPopup")) << "back to the picture";
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_TRUE(picture->drawedSprite);
    }
    ASSERT_TRUE(CellsSettle());
    ASSERT_TRUE(first->IsDrawTextureEnabled());
    popup->buttonDelete->click();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(confirm()->imgPainted->GetSprite(), picture->drawedSprite) << "the prompt shows what would go";
    confirm()->buttonDelete->click();
    confirm() ? confirm()->buttonDelete->click() : void(); // a second tap deletes nothing more
    EXPECT_FALSE(confirm());
    EXPECT_FALSE(UIManager::IsSpecificUIShown("LoadingOldPaintPopup"));
    EXPECT_FALSE(first->IsDrawTextureEnabled());
    EXPECT_FALSE(second->IsDrawTextureEnabled());
    EXPECT_FALSE(texture) << "the painted texture reads as absent everywhere";
    EXPECT_FALSE(GameData::I().IsTexturePainted("animals_0"));
    EXPECT_FALSE(QFile::exists(file));
    // The record on disk forgets the work at once, not at the next pause.
    QByteArray record;
    ASSERT_TRUE(FileUtil::ReadFile(data.Path() + "/SaveFolder/GameData", record));
    const auto json = nlohmann::json::parse(record.toStdString(), nullptr, false);
    ASSERT_TRUE(json.is_object());
    const auto& keys = json["textureSaveInfos"]["_keys"];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "animals_0") {
            EXPECT_EQ(json["textureSaveInfos"]["_values"][i]["isPainted"], false);
        }
    }
    first->button->click();
    EXPECT_TRUE(UIManager::IsSpecificUIShown("LoadingNewPaintPopup"));
}

TEST_F(WorksTest, ShareHandsTheCapturedPictureToTheSheetLeavesThePopupOpenAndLogsTheAnswer) {
    PaintingScene::Build();
    Save("animals_0");
    auto picture = Picture("animals_0");
    LevelItem::EnsureLoaded(picture);
    std::function<void()> open = [] {};
    auto popup = RefCast<LoadingOldPaintPopup>(UIManager::Show("LoadingOldPaintPopup", {picture, open}));
    popup->buttonShare->click();
    ASSERT_EQ(share->Shared().size(), 1u);
    const ShareContent& sent = share->Shared().front();
    EXPECT_EQ(QString::fromStdString(sent.filePath).section('/', -1), "Image.png");
    EXPECT_EQ(sent.subject, "Tintoraop");
    EXPECT_EQ(sent.text, "Well come to Tintora!");
    QImage image(QString::fromStdString(sent.filePath));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(6, 6));
    EXPECT_TRUE(UIManager::IsSpecificUIShown("LoadingOldPaintPopup"));
    EXPECT_TRUE(picture->drawedSprite) << "the painting is untouched";
    Frames(2);
    EXPECT_TRUE(Logged("Share result: Shared, selected app: Test app"));
}

TEST_F(WorksTest, OpeningAnimationPlaysToItsEndOverThePaintingScreenItOpened) {
    // The real flow: a tap on a new picture's cell, the cell's own load action, and the real
    // painting screen, which opens at the load point.
    PaintingScene::Build();
    GameScreens::Register();
    OnboardingScreens::RegisterTemplates(); // the first painting session opens the tutorial
    UIManager::Show("HomeMenu");
    Frames(1);
    auto cell = LevelItem::Create({}, holder);
    cell->Init(Picture("animals_1"));
    cell->button->click();
    auto popup = RefCast<LoadingNewPaintPopup>(UIManager::IsSpecificUIShown("LoadingNewPaintPopup"));
    ASSERT_TRUE(popup);
    std::vector<std::string> ends;
    popup->onEndAnim = [&ends] {
        ends.push_back(UIManager::IsSpecificUIShown("LoadingNewPaintPopup") ? "end while open" : "end");
    };

    Seconds(LoadingNewPaintPopup::LoadPointSeconds - 0.05);
    EXPECT_FALSE(UIManager::IsSpecificUIShown(GameMenu::Name));
    Seconds(0.1);
    ASSERT_TRUE(UIManager::IsSpecificUIShown(GameMenu::Name)) << "the load point opened the painting screen";
    EXPECT_EQ(LevelManager::I().textureConfigItem, Picture("animals_1"));
    EXPECT_TRUE(UIManager::IsSpecificUIShown("LoadingNewPaintPopup")) << "and the animation goes on";
    EXPECT_TRUE(popup->Widget().isVisibleTo(&UIManager::UICanvas()));
    // Drawn over the painting screen: its layer lies above the screen's.
    const QWidget* screenLayer = GameMenu::I()->Widget().parentWidget();
    const QWidget* popupLayer = popup->Widget().parentWidget();
    ASSERT_EQ(screenLayer->parentWidget(), popupLayer->parentWidget());
    const auto layers = screenLayer->parentWidget()->children();
    EXPECT_GT(layers.indexOf(const_cast<QWidget*>(popupLayer)),
              layers.indexOf(const_cast<QWidget*>(screenLayer)));
    EXPECT_TRUE(ends.empty());

    Seconds(LoadingNewPaintPopup::EndSeconds - LoadingNewPaintPopup::LoadPointSeconds);
    EXPECT_EQ(ends, std::vector<std::string>{"end"}) << "the end action runs once, after the popup hid";
    EXPECT_FALSE(UIManager::IsSpecificUIShown("LoadingNewPaintPopup"));
    EXPECT_TRUE(UIManager::IsSpecificUIShown(GameMenu::Name));
}

TEST_F(WorksTest, TheLoadActionOpensThePictureEvenBeforeItsCellHasReadIt) {
    PaintingScene::Build();
    auto home = UIManager::Show("HomeMenu");
    Frames(1);
    auto picture = Picture("animals_3");
    ASSERT_FALSE(picture->outlineSprite);
    LevelItem::StartNew(picture);
    EXPECT_TRUE(picture->outlineSprite) << "read on the spot: the session needs the outline";
    EXPECT_EQ(LevelManager::I().textureConfigItem, picture);
    EXPECT_TRUE(LevelManager::IsPlaying());
    EXPECT_FALSE(UIManager::IsSpecificUIShown("HomeMenu"));
}
