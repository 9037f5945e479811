// The category grid: rows of square cells in a virtualising list (two to a row on a phone,
// more on wider windows), the cells' lazy loading
// through the artwork store's queue, their subscriptions, and the grid's back key.

#include "ScreensFixture.h"

#include "engine/core/FileUtil.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/MemoryLocalization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UICanvas.h"
#include "framework/SwitchMenu.h"
#include "painting/LevelManager.h"
#include "painting/PaintingScene.h"
#include "screens/detail/CellThumbnails.h"
#include "screens/detail/DetailMenu.h"
#include "screens/detail/LevelItem.h"
#include "screens/saving/NoticePopup.h"
#include "support/BrokenImages.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

using namespace tintora;
using namespace tintora::test;

namespace {

class GridTest : public ScreensTest {
protected:
    GridTest() : ScreensTest({{"odd", 4, 1}, {"empty", 0, 0}, {"many", 30, 0}}) {
        Catalogue();
        holder.resize(540, 400);
    }
    Ref<DetailMenu> Open(const std::string& category) {
        auto grid = RefCast<DetailMenu>(UIManager::Show("DetailMenu", {Category(category)}));
        Frames(1);
        return grid;
    }
    std::vector<Ref<LevelItem>> VisibleCells(const Ref<DetailMenu>& grid) {
        std::vector<Ref<LevelItem>> cells;
        for (ListCellView* view : grid->scroller->ActiveCells())
            for (const auto& cell : grid->Rows().at(view)->items)
                cells.push_back(cell);
        return cells;
    }
    std::shared_ptr<TextureConfigItem> Picture(const std::string& name) {
        return Catalogue()->FindTexture(name);
    }
    Ref<LevelItem> LooseCell() { return LevelItem::Create({}, holder); }

    QWidget holder;
};

} // namespace

TEST_F(GridTest, ColumnsFollowTheWindowsShapeAndCardsStaySquare) {
    const struct {
        QSize window;
        int columns;
    } cases[] = {{{450, 800}, 2}, {{900, 1200}, 3}, {{1200, 750}, 6}, {{1920, 1080}, 6}, {{450, 800}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()));
        UIManager::UICanvas().resize(c.window);
        auto grid = Open("many");
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->columns, c.columns);
        EXPECT_EQ(grid->GetNumberOfCells(*grid->scroller), (30 + c.columns - 1) / c.columns);
        int shown = 0;
        for (const auto& cell : VisibleCells(grid)) {
            if (cell->container->isHidden())
                continue;
            ++shown;
            const Vec2 card =
                RectTransform::SizeInUnits(cell->container) * UIManager::UICanvas().ScaleFactor();
            EXPECT_NEAR(card.x, card.y, 0.04f * card.x) << "a square card";
            // Comfortable: thumbnails large enough to tell apart, none a giant half of the window.
            EXPECT_GT(card.x, 150.f);
            EXPECT_LT(card.x, c.window.width() / 2.f);
        }
        EXPECT_GE(shown, c.columns) << "a full first row";
        EXPECT_EQ(shown % c.columns, 0) << "whole rows of 30 pictures";
    }
}

TEST_F(GridTest, RowCountIsHalfThePicturesRoundedUpAndAnOddLastRowHidesItsSecondCell) {
    auto grid = Open("empty");
    EXPECT_EQ(grid->GetNumberOfCells(*grid->scroller), 0);
    EXPECT_TRUE(grid->scroller->ActiveCells().empty());
    EXPECT_EQ(grid->textTitle->Text(), "Empty") << "a category the table has no caption for shows its name";

    // The title is the category's caption in the language shown, and follows a switch.
    auto table = std::make_shared<MemoryLocalization>("en");
    table->SetTerm("en", "Cat_Empty", "Nothing here");
    table->SetTerm("de", "Cat_Empty", "Nichts hier");
    Localization::Install(table);
    grid = Open("empty");
    EXPECT_EQ(grid->textTitle->Text(), "Nothing here");
    table->SetCurrentLanguage("de");
    EXPECT_EQ(grid->textTitle->Text(), "Nichts hier");
    Localization::Install(std::make_shared<MemoryLocalization>());

    grid = Open("odd");
    ASSERT_EQ(grid->GetNumberOfCells(*grid->scroller), 3);
    // Square cards: a row is half the phone canvas less the margin high, plus a spacing.
    EXPECT_FLOAT_EQ(grid->GetCellViewSize(*grid->scroller, 2), 524.f);
    const auto cells = VisibleCells(grid);
    ASSERT_EQ(cells.size(), 6u);
    int hidden = 0;
    for (const auto& cell : cells) {
        if (cell->container->isHidden()) {
            ++hidden;
            EXPECT_FALSE(cell->QueuedPicture()) << "an empty cell takes no loading slot";
        }
    }
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(CellsSettle());
    for (const auto& cell : cells) {
        if (!cell->container->isHidden()) {
            EXPECT_TRUE(cell->isLoaded);
            EXPECT_TRUE(cell->PreviewSprite()) << cell->textureConfigItem->textureName;
        }
    }
    // The test assets ship no thumbnails: cells make them once from the outlines, and keep
    // them; the outlines themselves are read only when a picture opens.
    for (const auto& name : {"odd_1", "odd_4"}) {
        const auto picture = Picture(name);
        ASSERT_TRUE(picture->outlineThumbnail) << name;
        EXPECT_TRUE(picture->outlineThumbnailMade) << name;
        EXPECT_LE(std::max(picture->outlineThumbnail->texture->Width(),
                           picture->outlineThumbnail->texture->Height()),
                  CellImageJob::ThumbnailSide);
        EXPECT_FALSE(picture->outlineSprite) << name;
    }
}

TEST_F(GridTest, OnlyVisibleRowsExistAndReopeningShowsTheGridFromTheTop) {
    auto grid = Open("many");
    const int shown = static_cast<int>(grid->scroller->ActiveCells().size());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 15) << "15 rows, only those in view are made";
    grid->scroller->SetScrollPosition(2500.f);
    EXPECT_LE(grid->scroller->CreatedCount(), shown + 2) << "rows scrolled out are recycled";
    grid->Hide();
    grid = Open("many");
    EXPECT_FLOAT_EQ(grid->scroller->ScrollPosition(), 0.f);
    EXPECT_EQ(grid->scroller->ActiveCells().front()->dataIndex, 0);
}

TEST_F(GridTest, SixCellsEnabledInOneFrameStartOnePerFrameAtMostFourAtOnce) {
    HoldJobs();
    std::vector<Ref<LevelItem>> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(LooseCell());
        cells.back()->Init(Picture("many_" + std::to_string(i)));
    }
    std::vector<int> running;
    for (int f = 0; f < 5; ++f) {
        Frames(1);
        running.push_back(TextureManager::LoadingCount());
    }
    EXPECT_EQ(running, (std::vector<int>{1, 2, 3, 4, 4})) << "one start a frame, four at most";
    EXPECT_EQ(TextureManager::LevelItemQueue().size(), 2u);
    RunJobs();
    Frames(1); // the reads land, the routines finish and free their slots
    EXPECT_EQ(TextureManager::LoadingCount(), 0);
    running.clear();
    for (int f = 0; f < 3; ++f) {
        Frames(1);
        running.push_back(TextureManager::LoadingCount());
    }
    EXPECT_EQ(running, (std::vector<int>{1, 2, 2})) << "the last two start when slots are free";
    RunJobs();
    Frames(2);
    EXPECT_EQ(TextureManager::LoadingCount(), 0);
    EXPECT_TRUE(TextureManager::LevelItemQueue().empty());
    for (const auto& cell : cells)
        EXPECT_TRUE(cell->isLoaded);
}

TEST_F(GridTest, ACellDisabledMidLoadGivesItsSlotBackAndStaysQueued) {
    HoldJobs();
    auto cell = LooseCell();
    cell->Init(Picture("many_0"));
    Frames(1);
    ASSERT_EQ(TextureManager::LoadingCount(), 1);
    cell->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(TextureManager::LoadingCount(), 0) << "the cut-short routine gives the slot back";
    EXPECT_FALSE(cell->isLoaded);
    cell->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(TextureManager::LoadingCount(), 1) << "enabled again, it joins the queue and starts again";
    RunJobs(); // the abandoned read and the new one
    Frames(2);
    EXPECT_TRUE(cell->isLoaded);
    EXPECT_TRUE(cell->PreviewSprite());
    EXPECT_EQ(TextureManager::LoadingCount(), 0);
}

// Every cell follows the picture it shows now: a second cell of a picture redraws on its
// saves as the first does, and a recycled cell stops following the picture it showed before.
TEST_F(GridTest, EveryCellFollowsTheSavesOfThePictureItShowsNow) {
    auto a = Picture("many_0");
    auto b = Picture("many_1");
    auto first = LooseCell();
    first->Init(b);
    auto cell = LooseCell();
    cell->Init(a);
    cell->Init(b); // recycled onto b
    cell->Init(b); // bound again: still one subscription
    EXPECT_EQ(a->OnDrawTextureChanged.SubscriberCount(), 0u) << "the earlier picture is let go";
    EXPECT_EQ(b->OnDrawTextureChanged.SubscriberCount(), 2u);

    b->UpdateDrawTexture(Texture2D::Create(6, 6));
    for (const auto& c : {first, cell}) {
        EXPECT_EQ(c->DrawTextureSprite(), b->drawedSprite);
        EXPECT_TRUE(c->IsDrawTextureEnabled());
    }
    a->UpdateDrawTexture(Texture2D::Create(6, 6));
    EXPECT_EQ(cell->DrawTextureSprite(), b->drawedSprite) << "a's saves do not reach b's cell";

    cell->gameObject().Destroy();
    Frames(1);
    EXPECT_EQ(b->OnDrawTextureChanged.SubscriberCount(), 1u) << "a destroyed cell unsubscribes";
}

TEST_F(GridTest, APaintingOnDiskIsShownOverTheOutline) {
    WritePainting("odd_1");
    auto grid = Open("odd");
    ASSERT_TRUE(CellsSettle());
    Ref<LevelItem> painted;
    for (const auto& cell : VisibleCells(grid))
        if (cell->textureConfigItem && cell->textureConfigItem->textureName == "odd_1")
            painted = cell;
    ASSERT_TRUE(painted);
    EXPECT_TRUE(painted->IsDrawTextureEnabled());
    ASSERT_TRUE(painted->DrawTextureSprite());
    EXPECT_EQ(painted->DrawTextureSprite()->texture->GetPixel32(0, 0).r, 255);
    EXPECT_FALSE(TextureManager::paintedTextures().count("odd_1")) << "a cell reads no full painting";
    EXPECT_TRUE(Picture("odd_1")->paintingThumbnail) << "its small copy is kept on the record";
    for (const auto& cell : VisibleCells(grid)) {
        if (cell != painted && !cell->container->isHidden()) {
            EXPECT_FALSE(cell->IsDrawTextureEnabled());
        }
    }
}

// A damaged saved painting met by a cell: the user is told, the file is kept as it was under
// another name, and continuing the picture and saving writes a new painting beside it.
TEST_F(GridTest, ADamagedPaintingIsKeptAsideTheUserIsToldAndSavingWritesBesideIt) {
    PaintingScene::Build();
    LevelManager& session = LevelManager::I();
    const QDir drawing(QString::fromStdString(data.Path() + "/Drawing"));
    const auto corpus = BrokenPngs();
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        const auto& [label, bytes] = corpus[i];
        SCOPED_TRACE(label);
        const std::string name = "many_" + std::to_string(i);
        WritePainting(name);
        ASSERT_TRUE(FileUtil::WriteFileAtomically(data.Path() + "/Drawing/" + name + ".png", bytes));
        auto cell = LooseCell();
        cell->Init(Picture(name));
        ASSERT_TRUE(CellsSettle());
        EXPECT_FALSE(cell->IsDrawTextureEnabled());

        auto notice = RefCast<NoticePopup>(UIManager::IsSpecificUIShown(NoticePopup::Identifier));
        ASSERT_TRUE(notice) << "the user is told";
        const QStringList aside = drawing.entryList({QString::fromStdString(name) + ".png.broken-*"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(notice->detail->Text(), aside[0]) << "the name it was kept under";
        EXPECT_TRUE(notice->detail->isVisibleTo(&notice->Widget()));
        notice->buttonOk->click();
        Seconds(0.5);
        EXPECT_FALSE(UIManager::IsSpecificUIShown(NoticePopup::Identifier));

        session.textureConfigItem = Picture(name); // Continue, then Done
        LevelItem::EnsureLoaded(session.textureConfigItem);
        session.LoadLevel();
        ASSERT_EQ(session.SaveTexture(), PaintingSaveError::None);
        QByteArray kept, saved;
        ASSERT_TRUE(FileUtil::ReadFile(drawing.filePath(aside[0]).toStdString(), kept));
        EXPECT_EQ(kept, bytes) << "never written over";
        ASSERT_TRUE(FileUtil::ReadFile(data.Path() + "/Drawing/" + name + ".png", saved));
        EXPECT_TRUE(Texture2D::Create(1, 1)->LoadImage(saved)) << "the new painting is whole";
    }
    EXPECT_EQ(drawing.entryList({QStringLiteral("*.png"), QStringLiteral("*.broken-*")}, QDir::Files).size(),
              2 * static_cast<int>(corpus.size()));
    EXPECT_EQ(drawing.entryList({QStringLiteral("*.png.timelapse")}, QDir::Files).size(),
              static_cast<int>(corpus.size()));
}

// Catalogue pictures whose outline cannot be painted on: damaged, empty, too large, not SVG,
// or holding no line art at all. Each cell shows the picture as unavailable, a tap opens
// nothing, and neither way into the painting session opens it.
TEST_F(GridTest, APictureWhoseOutlineCannotBeReadIsShownUnavailableAndNeverOpens) {
    PaintingScene::Build();
    QImage blank(6, 6, QImage::Format_RGBA8888);
    blank.fill(Qt::transparent);
    QByteArray blankPng;
    {
        QBuffer out(&blankPng);
        out.open(QIODevice::WriteOnly);
        blank.save(&out, "PNG");
    }
    struct Case {
        std::string label;
        QByteArray bytes;
        bool vector;
    };
    std::vector<Case> cases;
    for (const auto& [label, bytes] : BrokenPngs())
        cases.push_back({label, bytes, false});
    for (const auto& [label, bytes] : BrokenSvgs())
        cases.push_back({label, bytes, true});
    cases.push_back({"a PNG with no line art", blankPng, false});
    cases.push_back(
        {"an SVG that draws nothing",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6" viewBox="0 0 6 6"></svg>)", true});
    QDir().mkpath(QString::fromStdString(assets.Path() + "/Pictures/broken"));
    LevelManager& session = LevelManager::I();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        auto picture = Picture("many_" + std::to_string(i));
        picture->isSVG = c.vector;
        picture->texturePath = "Pictures/broken/" + std::to_string(i);
        ASSERT_TRUE(FileUtil::WriteFileAtomically(
            assets.Path() + "/" + picture->texturePath + (c.vector ? ".svg" : ".png"), c.bytes));
        auto cell = LooseCell();
        cell->Init(picture);
        ASSERT_TRUE(CellsSettle());
        EXPECT_TRUE(picture->outlineUnavailable);
        EXPECT_TRUE(cell->unavailableMark->isVisibleTo(cell->container)) << "the cell says so";
        EXPECT_FALSE(cell->button->isEnabled());
        cell->OnClick();
        EXPECT_FALSE(UIManager::IsSpecificUIShown("LoadingNewPaintPopup"));
        EXPECT_FALSE(UIManager::IsSpecificUIShown("LoadingOldPaintPopup"));
        LevelItem::StartNew(picture);
        LevelItem::OpenPainted(picture);
        EXPECT_NE(session.textureConfigItem, picture) << "never opened";

        auto again = LooseCell(); // another cell of it: unavailable at once, nothing read again
        again->Init(picture);
        EXPECT_TRUE(again->unavailableMark->isVisibleTo(again->container));
    }
    auto fine = LooseCell();
    fine->Init(Picture("many_29"));
    ASSERT_TRUE(CellsSettle());
    EXPECT_FALSE(fine->unavailableMark->isVisibleTo(fine->container));
    EXPECT_TRUE(fine->button->isEnabled());
}

// A picture tapped before its cell read the outline is checked when it opens.
TEST_F(GridTest, AnUnreadOutlineIsCheckedWhenThePictureOpens) {
    PaintingScene::Build();
    auto picture = Picture("many_3");
    ASSERT_TRUE(FileUtil::WriteFileAtomically(assets.Path() + "/Pictures/many/3.png", "garbage"));
    LevelItem::StartNew(picture);
    EXPECT_TRUE(picture->outlineUnavailable);
    EXPECT_NE(LevelManager::I().textureConfigItem, picture);
    EXPECT_TRUE(LevelItem::EnsureLoaded(Picture("many_4")));
}

TEST_F(GridTest, BackKeyIsIgnoredDuringTheSlideAndClosesTheGridAfterIt) {
    UIManager::Show("HomeMenu");
    Frames(1);
    SwitchMenu::Switch("HomeMenu", "DetailMenu", false, {Category("odd")});
    auto grid = UIManager::IsSpecificUIShown("DetailMenu");
    ASSERT_TRUE(grid);
    Frames(5);
    grid->HandleAndroidBack();
    Seconds(0.4);
    EXPECT_TRUE(UIManager::IsSpecificUIShown("DetailMenu")) << "ignored while sliding";
    grid->HandleAndroidBack();
    Seconds(0.4);
    EXPECT_FALSE(UIManager::IsSpecificUIShown("DetailMenu"));
    EXPECT_TRUE(UIManager::IsSpecificUIShown("HomeMenu"));
}

TEST_F(GridTest, BigPicturesAreDrawnFromASmallCopyThatFollowsRepainting) {
    auto big = Texture2D::Create(1024, 1024);
    auto sprite = Sprite::Create(big, {0, 0, 1024, 1024}, {0.5f, 0.5f});
    auto shown = CellThumbnails::DisplaySprite(sprite);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->texture->Width(), CellImageJob::ThumbnailSide);
    EXPECT_EQ(CellThumbnails::DisplaySprite(sprite), shown) << "made once";
    big->Apply();
    EXPECT_NE(CellThumbnails::DisplaySprite(sprite), shown) << "a repainted texture gets a new copy";
    auto small = Sprite::Create(Texture2D::Create(6, 6), {0, 0, 6, 6}, {0.5f, 0.5f});
    EXPECT_EQ(CellThumbnails::DisplaySprite(small), small);

    ASSERT_EQ(CellThumbnails::Count(), 1u);
    big->Destroy(); // deleted or let go: its copy goes with the next one made
    auto other = Texture2D::Create(1024, 1024);
    CellThumbnails::DisplaySprite(Sprite::Create(other, {0, 0, 1024, 1024}, {0.5f, 0.5f}));
    EXPECT_EQ(CellThumbnails::Count(), 1u);
}

// Outlines big enough to count (600 x 600, 1.44 MB each) with room for two in the budget.
// Cells read none of them (only small copies); pictures opened keep theirs until the budget
// lets the oldest ones no cell shows go, while cells go on drawing their small copies.
TEST_F(GridTest, ArtworkBeyondTheBudgetLeavesPicturesNoCellShows) {
    QImage big(600, 600, QImage::Format_RGBA8888);
    big.fill(Qt::transparent);
    QPainter(&big).fillRect(0, 290, 600, 20, Qt::black);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            big.save(QString::fromStdString(assets.Path() + "/Pictures/many/" + std::to_string(i) + ".png")));
    TextureManager::Budget().SetMaxBytes(3'000'000);
    std::vector<Ref<LevelItem>> cells;
    // One at a time: loads run on a thread pool, and "oldest" must mean many_0.
    for (int i = 0; i < 4; ++i) {
        cells.push_back(LooseCell());
        cells.back()->Init(Picture("many_" + std::to_string(i)));
        ASSERT_TRUE(CellsSettle());
        EXPECT_FALSE(Picture("many_" + std::to_string(i))->outlineSprite) << "cells read thumbnails only";
        ASSERT_TRUE(LevelItem::EnsureLoaded(Picture("many_" + std::to_string(i)))); // opened
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Picture("many_" + std::to_string(i))->outlineSprite) << "shown pictures keep theirs";

    cells[0]->gameObject().SetActive(false); // many_0 and many_2 scrolled away
    cells[2]->gameObject().SetActive(false);
    auto extra = LooseCell();
    extra->Init(Picture("many_4")); // a small outline: it counts for nothing
    ASSERT_TRUE(CellsSettle());
    ASSERT_TRUE(LevelItem::EnsureLoaded(Picture("many_4")));
    EXPECT_FALSE(Picture("many_0")->outlineSprite) << "the oldest outline no cell shows goes";
    EXPECT_TRUE(Picture("many_1")->outlineSprite) << "a shown picture keeps its outline";
    EXPECT_FALSE(Picture("many_2")->outlineSprite);
    EXPECT_TRUE(Picture("many_3")->outlineSprite);
    EXPECT_TRUE(Picture("many_4")->outlineSprite);
    ASSERT_TRUE(cells[0]->imgPreview->GetSprite()) << "the cell keeps drawing its small copy";
    EXPECT_EQ(cells[0]->imgPreview->GetSprite()->texture->Width(), CellImageJob::ThumbnailSide);

    cells[0]->gameObject().SetActive(true); // back in view: its small copy is enough
    ASSERT_TRUE(CellsSettle());
    EXPECT_FALSE(Picture("many_0")->outlineSprite);
    EXPECT_TRUE(cells[0]->PreviewSprite());

    // Its painting in memory does not spare a new cell of a released outline the read.
    Picture("many_2")->UpdateDrawTexture(Texture2D::Create(6, 6));
    auto works = LooseCell();
    works->Init(Picture("many_2"));
    ASSERT_TRUE(CellsSettle());
    EXPECT_TRUE(works->PreviewSprite());
    EXPECT_TRUE(works->IsDrawTextureEnabled());
}

// Cells read thumbnails: the catalogue's beside the pictures, a painting's beside it. One that
// is missing, damaged or older than its painting is made once from the full image and kept;
// those read from files go when a grid is left and no shown cell draws them.
TEST_F(GridTest, CellsReadThumbnailsAndMakeMissingOnesOnce) {
    const auto fill = [](const std::string& path, QColor colour) {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
        QImage image(8, 8, QImage::Format_RGBA8888);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    };
    const std::string thumbnails = assets.Path() + "/Thumbnails/Pictures/many/";
    fill(thumbnails + "0.png", Qt::green);
    ASSERT_TRUE(FileUtil::WriteFileAtomically(thumbnails + "1.png", "no png")); // damaged
    // many_2 has none, as in an older install.
    WritePainting("many_0");
    WritePainting("many_1");
    const std::string drawing = data.Path() + "/Drawing/";
    fill(drawing + "Thumbnails/many_0.png", Qt::blue);
    fill(drawing + "Thumbnails/many_1.png", Qt::blue);
    QFile stale(QString::fromStdString(drawing + "Thumbnails/many_1.png"));
    ASSERT_TRUE(stale.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        stale.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    stale.close();

    std::vector<Ref<LevelItem>> cells;
    for (int i = 0; i < 3; ++i) {
        cells.push_back(LooseCell());
        cells.back()->Init(Picture("many_" + std::to_string(i)));
    }
    ASSERT_TRUE(CellsSettle());
    const auto colour = [](const Ref<Sprite>& sprite) {
        return sprite && sprite->texture ? sprite->texture->GetPixel32(0, 0) : Color32{};
    };
    const auto p0 = Picture("many_0"), p1 = Picture("many_1"), p2 = Picture("many_2");
    EXPECT_EQ(colour(cells[0]->PreviewSprite()).g, 255) << "the shipped thumbnail";
    EXPECT_FALSE(p0->outlineThumbnailMade);
    EXPECT_EQ(colour(cells[0]->DrawTextureSprite()).b, 255) << "the painting's thumbnail";
    EXPECT_TRUE(cells[0]->IsDrawTextureEnabled());
    EXPECT_TRUE(p1->outlineThumbnailMade) << "a damaged thumbnail: made from the outline";
    EXPECT_EQ(colour(cells[1]->DrawTextureSprite()).r, 255) << "a stale one: made from the painting";
    EXPECT_TRUE(p1->paintingThumbnailMade);
    EXPECT_TRUE(p2->outlineThumbnailMade && p2->outlineThumbnail);
    for (const auto& p : {p0, p1, p2})
        EXPECT_FALSE(p->outlineSprite) << "no cell reads a full outline";
    EXPECT_TRUE(TextureManager::paintedTextures().empty()) << "nor a full painting";

    // Left: what was read from files goes with the hidden cells' images, what was made stays.
    for (const auto& cell : cells)
        cell->gameObject().SetActive(false);
    LevelItem::ReleaseHiddenImages(cells);
    EXPECT_FALSE(p0->outlineThumbnail);
    EXPECT_FALSE(p0->paintingThumbnail);
    EXPECT_FALSE(cells[0]->imgPreview->GetSprite());
    EXPECT_TRUE(p1->outlineThumbnail && p1->paintingThumbnail && p2->outlineThumbnail);
    cells[0]->gameObject().SetActive(true); // shown again: read again
    ASSERT_TRUE(CellsSettle());
    EXPECT_EQ(colour(cells[0]->PreviewSprite()).g, 255);
    EXPECT_EQ(colour(cells[0]->DrawTextureSprite()).b, 255);
}
