// The user's own pictures on disk and as the catalogue's first category.

#include "catalogue/MyPictures.h"
#include "CatalogueFixtures.h"
#include "catalogue/DrawingFolder.h"
#include "catalogue/MyPicturesCategory.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/ResourceLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace tintora;

namespace {
// Builds a transparent PNG in memory with one opaque black line across row h / 2, so row 24 for
// the default 64 x 48. Width and height differ, and tests pass other sizes to tell one stored
// outline from another.
QByteArray OutlinePng(int w = 64, int h = 48) {
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the area around the line would
    // be random.
    image.fill(Qt::transparent);
    for (int x = 0; x < w; ++x)
        image.setPixel(x, h / 2, qRgba(0, 0, 0, 255));
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Gives each test its own data folder and a context on it, so no pictures carry over between
// tests.
class MyPicturesStore : public ::testing::Test {
protected:
    QTemporaryDir data;
    // Must stay below data: its initialiser reads the folder's path, and members are destroyed in
    // reverse order, so the context is gone before QTemporaryDir deletes the folder.
    std::optional<AppContext> ctx{AppContextOptions{.dataFolder = data.path().toStdString()}};

    std::string File(const std::string& name) const { return MyPictures::Folder() + "/" + name; }
    QStringList Files() const {
        return QDir(QString::fromStdString(MyPictures::Folder())).entryList(QDir::Files, QDir::Name);
    }
    // A new run of the app on the same data folder.
    void Restart() {
        // The old context ends before the next begins, while data is left alone. What was held
        // only by the old context is lost, so the checks after a restart rest on the files.
        ctx.reset();
        ctx.emplace(AppContextOptions{.dataFolder = data.path().toStdString()});
    }
};
} // namespace

TEST_F(MyPicturesStore, AnAddedPictureIsThereAfterARestartWithItsNameKindAndDetail) {
    std::string error;
    // A detail of 300 is passed for a lineart on purpose: the 0 expected below then shows that Add
    // drops the value, not that none was given.
    const auto scan = MyPictures::Add(OutlinePng(), "Grandma's cat", "lineart", 300, &error);
    ASSERT_TRUE(scan) << error;
    const auto photo = MyPictures::Add(OutlinePng(48, 64), "Beach", "photo", 120, &error);
    ASSERT_TRUE(photo) << error;
    EXPECT_NE(scan->id, photo->id);
    EXPECT_TRUE(DrawingFolder::IsSafeName(scan->id));
    EXPECT_EQ(scan->detail, 0); // the detail is a photo's only

    Restart();
    const std::vector<MyPicture> loaded = MyPictures::Load();
    ASSERT_EQ(loaded.size(), 2u);
    // Load returns the pictures in the order they were added, oldest first, and the whole record
    // is compared with the one Add returned.
    EXPECT_EQ(loaded[0], *scan);
    EXPECT_EQ(loaded[1], *photo);
    QImage outline;
    // The photo was added as 48 x 64, unlike the default size, so this also shows that its id
    // leads to its own outline and not to the scan's.
    ASSERT_TRUE(outline.load(QString::fromStdString(File(photo->id + ".png"))));
    EXPECT_EQ(outline.size(), QSize(48, 64));
    for (const QString& f : Files())
        EXPECT_FALSE(FileUtil::IsTemporaryName(f.toStdString())) << f.toStdString();
}

TEST_F(MyPicturesStore, DamagedPicturesAreKeptAsideAndSkipped) {
    const auto good = MyPictures::Add(OutlinePng(), "Good", "lineart", 0);
    const auto badInfo = MyPictures::Add(OutlinePng(), "Bad description", "lineart", 0);
    const auto badOutline = MyPictures::Add(OutlinePng(), "Bad outline", "photo", 200);
    const auto noOutline = MyPictures::Add(OutlinePng(), "No outline", "photo", 200);
    // The ids are read through these optionals below, so all four must hold a value first.
    ASSERT_TRUE(good && badInfo && badOutline && noOutline);
    // Three kinds of damage follow: a description cut off inside a string, an outline that only
    // begins like a PNG, and a description whose outline is gone.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(File(badInfo->id + ".json"), "{\"name\": \"cut sh"));
    ASSERT_TRUE(FileUtil::WriteFileAtomically(File(badOutline->id + ".png"), "\x89PNG not really"));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(File(noOutline->id + ".png"))));
    // An outline whose add was cut short before its description: not a picture yet.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(File("mine-leftover.png"), OutlinePng()));

    Restart();
    std::vector<std::string> setAside;
    const std::vector<MyPicture> loaded = MyPictures::Load(&setAside);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], *good);
    EXPECT_EQ(setAside.size(), 5u); // both files of the two damaged, the description of the third
    for (const std::string& kept : setAside)
        EXPECT_NE(kept.find(".broken-"), std::string::npos) << kept;
    // An outline alone is neither loaded nor set aside; the description beside it is what makes it
    // a picture.
    EXPECT_TRUE(FileUtil::Exists(File("mine-leftover.png")));
    // Set aside once: the next run finds only the good one and sets nothing aside.
    setAside.clear();
    EXPECT_EQ(MyPictures::Load(&setAside).size(), 1u);
    EXPECT_TRUE(setAside.empty());
}

TEST_F(MyPicturesStore, RenameChangesTheShownNameOnlyAndDeleteRemovesBothFiles) {
    const auto picture = MyPictures::Add(OutlinePng(), "Old name", "photo", 90);
    ASSERT_TRUE(picture);
    std::string error;
    ASSERT_TRUE(MyPictures::Rename(picture->id, "New name", &error)) << error;
    Restart();
    auto loaded = MyPictures::Load();
    ASSERT_EQ(loaded.size(), 1u);
    // The id names the files on disk, so a rename must leave it as it was, along with the photo's
    // detail.
    EXPECT_EQ(loaded[0].id, picture->id);
    EXPECT_EQ(loaded[0].name, "New name");
    EXPECT_EQ(loaded[0].detail, 90);
    EXPECT_FALSE(MyPictures::Rename("mine-no-such", "x", &error));
    EXPECT_FALSE(error.empty());

    ASSERT_TRUE(MyPictures::Delete(picture->id, &error)) << error;
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(MyPictures::Load().empty());
    // The id becomes part of a file name, so one that climbs out of the folder has to be refused.
    EXPECT_FALSE(MyPictures::Delete("../escape", &error));
}

TEST_F(MyPicturesStore, ANoWriteFolderFailsTheAddInWordsAndLeavesNothing) {
    // A plain file under the folder's own name keeps the folder from being created, which makes
    // Add fail without changing any permissions.
    ASSERT_TRUE(
        FileUtil::WriteFileAtomically(data.path().toStdString() + "/MyPictures", "a file, not a folder"));
    std::string error;
    EXPECT_FALSE(MyPictures::Add(OutlinePng(), "x", "lineart", 0, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(MyPicturesStore, TheCategoryComesFirstNewestFirstAndFollowsRenameAndDelete) {
    {
        // No pictures of the user's: no category, until the first is added.
        TextureConfigList empty;
        // With nothing stored, Install leaves the catalogue as it is, so Added must be able to
        // create the category itself.
        MyPicturesCategory::Install(empty);
        EXPECT_TRUE(empty.categories.empty());
        const auto first = MyPictures::Add(OutlinePng(), "First", "lineart", 0);
        ASSERT_TRUE(first);
        MyPicturesCategory::Added(empty, *first);
        ASSERT_EQ(empty.categories.size(), 1u);
        EXPECT_EQ(empty.categories[0]->name, MyPicturesCategory::Name);
        EXPECT_TRUE(empty.FindTexture(first->id));
        // Taken off the disk again so that the Install further down finds only the two pictures
        // added next.
        ASSERT_TRUE(MyPictures::Delete(first->id));
    }
    const auto older = MyPictures::Add(OutlinePng(), "Older", "lineart", 0);
    const auto newer = MyPictures::Add(OutlinePng(), "Newer", "photo", 50);
    ASSERT_TRUE(older && newer);
    TextureConfigList catalogue;
    auto shipped = std::make_shared<TextureCategory>();
    shipped->name = "animals";
    shipped->textures.push_back(test::MakePicture("cat"));
    catalogue.categories.push_back(shipped);
    catalogue.InitTextureList();

    MyPicturesCategory::Install(catalogue);
    MyPicturesCategory::Install(catalogue); // once only
    ASSERT_EQ(catalogue.categories.size(), 2u);
    // Keeps a pointer to the category itself: the later checks read through it, so Added and
    // Removed have to change this category in place and not put another in its position.
    const auto mine = catalogue.categories[0];
    EXPECT_EQ(mine->name, MyPicturesCategory::Name);
    ASSERT_EQ(mine->textures.size(), 2u);
    EXPECT_EQ(mine->textures[0]->textureName, newer->id);
    EXPECT_EQ(mine->textures[0]->shownName, "Newer");
    // The flat list was built before Install and is not rebuilt here, so Install has to extend it:
    // the shipped cat and the two own pictures make 3.
    EXPECT_EQ(catalogue.textures.size(), 3u);
    // The outline is a resource under the data folder, and the category shows the newest.
    const Ref<Sprite> outline = ResourceLoader::LoadSprite(mine->textures[0]->texturePath);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->texture->Width(), 64);
    EXPECT_EQ(mine->icon, outline);

    const auto third = MyPictures::Add(OutlinePng(), "Third", "lineart", 0);
    ASSERT_TRUE(third);
    MyPicturesCategory::Added(catalogue, *third);
    EXPECT_EQ(mine->textures[0]->textureName, third->id);
    EXPECT_TRUE(catalogue.FindTexture(third->id));

    MyPicturesCategory::Renamed(catalogue, older->id, "Renamed");
    EXPECT_EQ(catalogue.FindTexture(older->id)->shownName, "Renamed");

    // Deleting takes its paintings too.
    GameObject::Create("store")->AddComponent<TextureManager>();
    auto painting = Texture2D::Create(8, 8);
    // The painting is saved under the picture's id, the same key the category uses as textureName.
    ASSERT_TRUE(TextureManager::I().SaveTexture(painting, newer->id));
    // Checked beforehand, since the last check would also pass if no painting had ever been
    // written.
    ASSERT_TRUE(FileUtil::Exists(DrawingFolder::FileFor(newer->id)));
    MyPicturesCategory::Removed(catalogue, newer->id);
    EXPECT_FALSE(catalogue.FindTexture(newer->id));
    // Three pictures less the removed one leaves the third and the older.
    EXPECT_EQ(mine->textures.size(), 2u);
    EXPECT_FALSE(FileUtil::Exists(DrawingFolder::FileFor(newer->id)));
}
