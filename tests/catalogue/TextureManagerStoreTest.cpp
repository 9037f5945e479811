// The artwork store's files, painting cache and library.

#include "CatalogueFixtures.h"
#include "catalogue/DrawingFolder.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "save/GameData.h"
#include "support/BrokenImages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace tintora;
using tintora::test::BrokenPngs;
using tintora::test::LogCapture;
using tintora::test::MakePicture;

namespace {
// A component to run the store's routine on, recording what it was given.
class Loader : public Component {
public:
    int calls = 0;
    Ref<Texture2D> result;
    void Load(const std::string& pictureName) {
        StartCoroutine(TextureManager::LoadPaintedTexture(pictureName, [this](Ref<Texture2D> t) {
            ++calls;
            result = std::move(t);
        }));
    }
};

Ref<Texture2D> Painting(int w, int h, Color32 c) {
    auto t = Texture2D::Create(w, h);
    t->Fill(c);
    t->SetPixel32(0, 0, {1, 2, 3, 4}); // bottom-left marker
    return t;
}

class ArtworkStore : public ::testing::Test {
protected:
    QTemporaryDir data;
    QTemporaryDir resources;
    AppContext ctx{{.dataFolder = data.path().toStdString()}};
    Ref<Loader> loader = GameObject::Create("loader")->AddComponent<Loader>();

    std::string DrawingFile(const std::string& file) const {
        return data.path().toStdString() + "/Drawing/" + file;
    }

    // The catalogue asset with one category of `textures` (a JSON list), loaded and listed.
    Ref<TextureConfigList> InstallCatalogue(const std::string& textures) {
        ctx.GetResources().AddRoot(resources.path().toStdString());
        const std::string json = R"({"categories":[{"name":"a","textures":)" + textures + "}]}";
        if (!FileUtil::WriteFileAtomically(resources.path().toStdString() + "/Configs/TextureConfigList.json",
                                           QByteArray::fromStdString(json)))
            return {};
        auto catalogue = TextureConfigList::I();
        if (catalogue)
            catalogue->InitTextureList();
        return catalogue;
    }

    Ref<Texture2D> LoadNow(const std::string& name) {
        const int before = loader->calls;
        loader->Load(name);
        EXPECT_EQ(loader->calls, before + 1) << name; // the answer comes within the same frame
        return loader->result;
    }
};
} // namespace

TEST_F(ArtworkStore, SavedPaintingReadsBackWithItsPixelsAndIsCached) {
    auto& store = TextureManager::I();
    auto painting = Painting(6, 4, {200, 10, 10, 255});
    ASSERT_TRUE(store.SaveTexture(painting, "cat"));
    EXPECT_TRUE(FileUtil::Exists(DrawingFile("cat.png")));
    EXPECT_TRUE(TextureManager::paintedTextures().empty()); // saving does not touch the cache

    auto loaded = LoadNow("cat");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 6);
    EXPECT_EQ(loaded->Height(), 4);
    EXPECT_EQ(loaded->GetPixels32(), painting->GetPixels32());
    EXPECT_EQ(TextureManager::paintedTextures().at("cat"), loaded);

    QFile::remove(QString::fromStdString(DrawingFile("cat.png")));
    EXPECT_EQ(LoadNow("cat"), loaded); // from the cache, no file needed
}

// A saved painting gets a thumbnail beside it, top-down like the painting file and at most
// 512 pixels a side; a thumbnail that cannot be written leaves the save a success and no
// older thumbnail behind; deleting the painting deletes its thumbnail.
TEST_F(ArtworkStore, ASaveWritesAThumbnailAndAFailedOneStillSaves) {
    auto& store = TextureManager::I();
    auto painting = Painting(1024, 600, {200, 10, 10, 255});
    for (int x = 0; x < 1024; ++x)
        painting->SetPixel32(x, 599, {0, 0, 250, 255}); // the top row, rows being bottom-up
    ASSERT_TRUE(store.SaveTexture(painting, "cat"));
    const QImage thumbnail(QString::fromStdString(DrawingFile("Thumbnails/cat.png")));
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(thumbnail.size(), QSize(512, 300));
    EXPECT_GT(QColor(thumbnail.pixel(256, 0)).blue(), 100) << "the top row on top";
    EXPECT_GT(QColor(thumbnail.pixel(256, 299)).red(), 150);

    store.RemoveTexture("cat");
    EXPECT_FALSE(FileUtil::Exists(DrawingFile("Thumbnails/cat.png")));

    ASSERT_TRUE(store.SaveTexture(painting, "dog"));
    ASSERT_TRUE(FileUtil::Exists(DrawingFile("Thumbnails/dog.png")));
    // A file where the thumbnail folder goes: the painting is saved, its thumbnail cannot be.
    ASSERT_TRUE(QDir(QString::fromStdString(DrawingFile("Thumbnails"))).removeRecursively());
    ASSERT_TRUE(FileUtil::WriteFileAtomically(DrawingFile("Thumbnails"), "not a folder"));
    LogCapture logs;
    EXPECT_TRUE(store.SaveTexture(Painting(8, 8, {0, 200, 0, 255}), "dog"));
    EXPECT_TRUE(logs.Has(LogLevel::Error, "Cannot write the thumbnail " + DrawingFile("Thumbnails/dog.png")));
    QByteArray bytes;
    ASSERT_TRUE(FileUtil::ReadFile(DrawingFile("dog.png"), bytes));
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(8, 8)) << "the painting itself is saved";
}

TEST_F(ArtworkStore, SavingTwiceOverwritesTheFileAndTheLibraryListsOnce) {
    auto& store = TextureManager::I();
    auto picture = MakePicture("cat");
    std::vector<std::string> added;
    TextureManager::OnAddProfileTexture().Subscribe(
        [&](const TextureManager::Picture& p) { added.push_back(p->textureName); });

    for (Color32 c : {Color32{10, 20, 30, 255}, Color32{40, 50, 60, 128}}) {
        ASSERT_TRUE(store.SaveTexture(Painting(5, 5, c), picture->textureName));
        store.AddMorePaintTextures(picture);
    }
    ASSERT_EQ(TextureManager::profileTextures().size(), 1u);
    EXPECT_EQ(TextureManager::profileTextures()[0], picture); // the catalogue's own record
    EXPECT_EQ(added, std::vector<std::string>{"cat"});
    EXPECT_EQ(LoadNow("cat")->GetPixel32(2, 2), (Color32{40, 50, 60, 128}));
    // Nothing but the painting is left in the folder (no temporary files).
    EXPECT_EQ(QDir(QString::fromStdString(DrawingFile(""))).entryList(QDir::Files), QStringList{"cat.png"});
}

TEST_F(ArtworkStore, DeletedThenSavedAgainReadsTheNewFile) {
    auto& store = TextureManager::I();
    auto picture = MakePicture("cat");
    store.SaveTexture(Painting(4, 4, {255, 0, 0, 255}), "cat");
    store.AddMorePaintTextures(picture);
    auto first = LoadNow("cat");
    picture->UpdateDrawTexture(first);
    std::vector<TextureManager::Picture> removed;
    TextureManager::OnRemoveProfileTexture().Subscribe(
        [&](const TextureManager::Picture& p) { removed.push_back(p); });

    store.RemoveTexture("cat");
    EXPECT_EQ(removed, std::vector<TextureManager::Picture>{picture});
    EXPECT_TRUE(TextureManager::profileTextures().empty());
    EXPECT_FALSE(first);                  // destroyed ...
    EXPECT_FALSE(picture->drawedTexture); // ... and absent from the picture too
    EXPECT_FALSE(FileUtil::Exists(DrawingFile("cat.png")));
    EXPECT_EQ(LoadNow("cat"), nullptr);

    store.SaveTexture(Painting(3, 7, {0, 0, 255, 255}), "cat");
    auto second = LoadNow("cat");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Width(), 3);
    EXPECT_EQ(second->GetPixel32(1, 1), (Color32{0, 0, 255, 255}));

    store.RemoveTexture("cat");
    store.RemoveTexture("cat"); // the file is already gone: still fine
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(ArtworkStore, MissingOrUnreadablePaintingsGiveNone) {
    LogCapture log;
    EXPECT_EQ(LoadNow("never-saved"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0); // missing: silently none

    ASSERT_TRUE(FileUtil::WriteFileAtomically(DrawingFile("broken.png"), "not a png at all"));
    EXPECT_EQ(LoadNow("broken"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Error loading texture: "));
    EXPECT_FALSE(TextureManager::paintedTextures().contains("broken"));
}

// What is left in the Drawing folder: file name -> content.
std::map<std::string, QByteArray> DrawingFiles(const std::string& folder) {
    std::map<std::string, QByteArray> files;
    const QDir dir(QString::fromStdString(folder));
    for (const QString& name : dir.entryList(QDir::Files)) {
        QByteArray bytes;
        FileUtil::ReadFile((folder + "/" + name.toStdString()), bytes);
        files[name.toStdString()] = bytes;
    }
    return files;
}

// A damaged painting is renamed aside before anything can be written over it, the store says
// so once, and the next save writes a fresh file beside the kept one.
TEST_F(ArtworkStore, AnUnreadablePaintingIsSetAsideAndNeverWrittenOver) {
    std::vector<SetAsidePainting> told;
    TextureManager::OnPaintingSetAside().Subscribe([&](const SetAsidePainting& s) { told.push_back(s); });
    for (const auto& [label, bytes] : BrokenPngs()) {
        SCOPED_TRACE(label);
        told.clear();
        QDir(QString::fromStdString(DrawingFile(""))).removeRecursively();
        ASSERT_TRUE(FileUtil::WriteFileAtomically(DrawingFile("cat.png"), bytes));

        EXPECT_EQ(LoadNow("cat"), nullptr);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].textureName, "cat");
        EXPECT_FALSE(told[0].reason.empty());
        auto files = DrawingFiles(DrawingFile(""));
        ASSERT_EQ(files.size(), 1u) << "renamed, not copied";
        const auto [aside, kept] = *files.begin();
        EXPECT_EQ(aside.rfind("cat.png.broken-", 0), 0u) << aside;
        EXPECT_EQ(told[0].asideFile, DrawingFile(aside));
        EXPECT_EQ(kept, bytes) << "kept whole";

        EXPECT_EQ(LoadNow("cat"), nullptr) << "no file now: none, silently";
        ASSERT_TRUE(TextureManager::I().SaveTexture(Painting(2, 2, {9, 9, 9, 255}), "cat"));
        files = DrawingFiles(DrawingFile(""));
        EXPECT_EQ(files.size(), 2u);
        EXPECT_EQ(files[aside], bytes);
        EXPECT_EQ(told.size(), 1u);
    }
}

// A save over a damaged file nobody read in this run (a picture opened before its cell read
// the painting) sets the file aside first; a readable one is simply replaced.
TEST_F(ArtworkStore, SavingOverAnUnreadFileChecksItFirst) {
    int told = 0;
    TextureManager::OnPaintingSetAside().Subscribe([&](const SetAsidePainting&) { ++told; });
    ASSERT_TRUE(FileUtil::WriteFileAtomically(DrawingFile("cat.png"), "garbage"));
    ASSERT_TRUE(TextureManager::I().SaveTexture(Painting(2, 2, {9, 9, 9, 255}), "cat"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(DrawingFiles(DrawingFile("")).size(), 2u);

    ASSERT_TRUE(
        FileUtil::WriteFileAtomically(DrawingFile("dog.png"), Painting(3, 3, {1, 1, 1, 255})->EncodeToPNG()));
    ASSERT_TRUE(TextureManager::I().SaveTexture(Painting(2, 2, {9, 9, 9, 255}), "dog"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(DrawingFiles(DrawingFile("")).size(), 3u);
    ASSERT_TRUE(LoadNow("dog"));
    EXPECT_EQ(loader->result->Width(), 2);
}

TEST_F(ArtworkStore, RoutineWaitsOneFrameAfterReadingAFile) {
    TextureManager::I().SaveTexture(Painting(2, 2, {1, 1, 1, 255}), "cat");
    auto run = [&](const std::string& name) {
        auto h = loader->StartCoroutine(TextureManager::LoadPaintedTexture(name, {}));
        const bool runningAfterStart = h.IsRunning();
        ctx.Loop().StepFrames(1);
        return std::pair{runningAfterStart, h.IsRunning()};
    };
    EXPECT_EQ(run("cat"), std::pair(true, false));     // read from disk: one frame
    EXPECT_EQ(run("cat"), std::pair(false, false));    // cached: ends at once
    EXPECT_EQ(run("absent"), std::pair(false, false)); // no file: ends at once
}

TEST_F(ArtworkStore, ANameEndingInPngIsSavedWithoutASecondSuffix) {
    auto& store = TextureManager::I();
    ASSERT_TRUE(store.SaveTexture(Painting(2, 2, {9, 9, 9, 255}), "dog.png"));
    EXPECT_TRUE(FileUtil::Exists(DrawingFile("dog.png")));
    EXPECT_FALSE(FileUtil::Exists(DrawingFile("dog.png.png")));
    EXPECT_TRUE(LoadNow("dog")); // reading always appends the suffix
}

TEST_F(ArtworkStore, UnsafePictureNamesNeverReachTheFileSystem) {
    auto& store = TextureManager::I();
    // A file beside the data folder that an unsafe name would reach.
    const std::string outside = data.path().toStdString() + "/victim.png";
    ASSERT_TRUE(FileUtil::WriteFileAtomically(outside, Painting(2, 2, {1, 2, 3, 255})->EncodeToPNG()));
    const std::string names[] = {
        "../victim", "..", ".", "a/b", "/tmp/x", "a\\b", std::string("cat\0../x", 8), "../victim.png"};
    for (const std::string& name : names) {
        LogCapture log;
        EXPECT_FALSE(DrawingFolder::IsSafeName(name)) << name;
        EXPECT_FALSE(store.SaveTexture(Painting(2, 2, {7, 7, 7, 255}), name)) << name;
        EXPECT_EQ(LoadNow(name), nullptr) << name;
        store.RemoveTexture(name);
        EXPECT_EQ(log.Count(LogLevel::Error), 3) << name; // each refusal is logged
        EXPECT_TRUE(log.Has(LogLevel::Error, "Unsafe picture name")) << name;
    }
    EXPECT_TRUE(FileUtil::Exists(outside));
    EXPECT_FALSE(QDir(QString::fromStdString(DrawingFile(""))).exists()); // nothing was written
    for (const std::string name : {"cat", "animals_cat", "a..b", "..png", "Ünïcode name", ".hidden"})
        EXPECT_TRUE(DrawingFolder::IsSafeName(name)) << name;
}

TEST_F(ArtworkStore, LibraryIsBuiltFromPaintedFlagsInStoredOrder) {
    auto catalogue = InstallCatalogue(R"([
        {"isSVG":true,"textureName":"cat","texturePath":"P/cat"},
        {"isSVG":false,"textureName":"dog","texturePath":"P/dog"},
        {"isSVG":false,"textureName":"owl","texturePath":"P/owl"}])");
    ASSERT_TRUE(catalogue);
    auto dog = catalogue->FindTexture("dog");
    dog->UpdateDrawTexture(Texture2D::Create(3, 3));
    int events = 0;
    TextureManager::OnAddProfileTexture().Subscribe([&](const TextureManager::Picture&) { ++events; });

    for (auto [name, painted] : {std::pair{"dog", true}, {"gone", true}, {"owl", false}, {"cat", true}})
        GameData::I().SetTextureIsPainted(name, painted);
    GameData::I().SetTextureIsPainted("owl", true);
    GameData::I().SetTextureIsPainted("owl", false); // painted once, then deleted
    TextureManager::I().InitProfileTextures();
    const auto& profile = TextureManager::profileTextures();
    ASSERT_EQ(profile.size(), 2u); // "gone" is not in the catalogue, "owl" is not painted
    EXPECT_EQ(profile[0]->textureName, "dog");
    EXPECT_EQ(profile[1]->textureName, "cat");
    EXPECT_TRUE(profile[1]->isSVG);
    EXPECT_EQ(profile[1]->texturePath, "P/cat");
    EXPECT_NE(profile[0], dog);                               // a copy ...
    EXPECT_EQ(profile[0]->drawedTexture, dog->drawedTexture); // ... sharing the painting
    EXPECT_EQ(events, 0);

    TextureManager::I().AddMorePaintTextures(dog); // already listed by name
    EXPECT_EQ(profile.size(), 2u);
    EXPECT_EQ(events, 0);
}

TEST_F(ArtworkStore, SavingFromOneRecordOfAPictureUpdatesItsOtherRecords) {
    auto catalogue = InstallCatalogue(R"([
        {"isSVG":false,"textureName":"cat","texturePath":"P/cat"}])");
    ASSERT_TRUE(catalogue);
    auto item = catalogue->FindTexture("cat");
    GameData::I().SetTextureIsPainted("cat", true); // painted in an earlier run
    auto& store = TextureManager::I();
    store.SaveTexture(Painting(4, 4, {1, 1, 1, 255}), "cat");
    store.InitProfileTextures();
    auto copy = TextureManager::profileTextures().at(0);
    ASSERT_NE(copy, item);
    // Both lists show the painting read from disk.
    item->UpdateDrawTexture(LoadNow("cat"));
    copy->UpdateDrawTexture(LoadNow("cat"));
    int copyRefreshes = 0, itemRefreshes = 0;
    copy->OnDrawTextureChanged.Subscribe([&] { ++copyRefreshes; });
    item->OnDrawTextureChanged.Subscribe([&] { ++itemRefreshes; });

    // Painted again from the category grid, then saved as the painting session does.
    auto second = Painting(4, 4, {2, 2, 2, 255});
    item->UpdateDrawTexture(second);
    store.SaveTexture(second, "cat");
    store.AddMorePaintTextures(item);
    EXPECT_EQ(TextureManager::profileTextures().size(), 1u);
    EXPECT_EQ(copy->drawedTexture, second); // the works list opens the new painting
    EXPECT_EQ(copyRefreshes, 1);
    EXPECT_EQ(LoadNow("cat"), second);

    // And the other way round, from the works list.
    auto third = Painting(4, 4, {3, 3, 3, 255});
    copy->UpdateDrawTexture(third);
    store.SaveTexture(third, "cat");
    store.AddMorePaintTextures(copy);
    EXPECT_EQ(item->drawedTexture, third);
    EXPECT_EQ(itemRefreshes, 2); // the grid's save above, then this one

    store.RemoveTexture("cat"); // deleting it clears every record
    EXPECT_FALSE(item->drawedTexture);
    EXPECT_FALSE(copy->drawedTexture);
}

// The budget lets the least recently used picture's painting go only when its file holds it:
// the texture is destroyed for every record at once, no cell is told (they keep their small
// copies), and the next read brings the same pixels back from disk. An unsaved painting and a
// picture in use stay, whatever they cost.
TEST_F(ArtworkStore, APaintingLetGoByTheBudgetIsReadBackAndAnUnsavedOneStays) {
    auto catalogue = InstallCatalogue(R"([
        {"isSVG":false,"textureName":"saved","texturePath":"P/saved"},
        {"isSVG":false,"textureName":"unsaved","texturePath":"P/unsaved"},
        {"isSVG":false,"textureName":"open","texturePath":"P/open"}])");
    ASSERT_TRUE(catalogue);
    auto& store = TextureManager::I();
    constexpr int side = 600;                        // 1.44 MB: counted
    TextureManager::Budget().SetMaxBytes(3'000'000); // two, not three
    TextureManager::SetArtworkInUse([](const std::string& name) { return name == "open"; });

    auto saved = catalogue->FindTexture("saved");
    auto painting = Painting(side, side, {10, 200, 30, 255});
    saved->UpdateDrawTexture(painting);
    ASSERT_TRUE(store.SaveTexture(painting, "saved"));
    store.AddMorePaintTextures(saved);
    int told = 0;
    saved->OnDrawTextureChanged.Subscribe([&] { ++told; });
    const auto pixels = painting->GetPixels32();

    auto unsaved = catalogue->FindTexture("unsaved"); // its save failed: only memory has it
    unsaved->UpdateDrawTexture(Painting(side, side, {1, 1, 1, 255}));
    TextureManager::UseArtwork("unsaved");
    EXPECT_TRUE(saved->drawedTexture) << "two paintings fit";

    auto open = catalogue->FindTexture("open");
    auto openPainting = Painting(side, side, {2, 2, 2, 255});
    open->UpdateDrawTexture(openPainting);
    ASSERT_TRUE(store.SaveTexture(openPainting, "open"));
    store.AddMorePaintTextures(open);

    EXPECT_FALSE(painting) << "destroyed: its memory is back";
    EXPECT_FALSE(saved->drawedTexture);
    EXPECT_FALSE(saved->drawedSprite);
    EXPECT_FALSE(TextureManager::paintedTextures().contains("saved"));
    EXPECT_EQ(told, 0) << "cells are not told: they keep drawing their copies";
    EXPECT_TRUE(unsaved->drawedTexture) << "an unsaved painting never goes";
    EXPECT_TRUE(open->drawedTexture);
    EXPECT_EQ(TextureManager::ArtworkBytes("saved"), 0u);

    auto back = LoadNow("saved");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPixels32(), pixels);

    // Now over again with the open picture the most recent: the unsaved one still stays.
    TextureManager::UseArtwork("open");
    EXPECT_TRUE(unsaved->drawedTexture);
    EXPECT_TRUE(open->drawedTexture);
}
