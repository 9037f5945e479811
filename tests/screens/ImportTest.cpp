// Adding the user's own picture: what dropped or pasted data is taken as, and the import popup
// from the picture read to the picture stored and listed first in the catalogue.

#include "ScreensFixture.h"
#include "catalogue/MyPictures.h"
#include "catalogue/MyPicturesCategory.h"
#include "engine/core/FileUtil.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "import/ImportLimits.h"
#include "screens/detail/MyPictureActions.h"
#include "screens/import/ImportPopup.h"
#include "screens/import/PictureIntake.h"
#include "screens/widgets/FittedImage.h"

#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>
#include <QUrl>

using namespace tintora;
using tintora::test::ScreensTest;

namespace {
// Smooth shapes on a gradient: a photo to the guess.
QImage PhotoLike() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(240, 225, 160));
    // A new QImage starts with undefined pixels, so the gradient has to cover the whole rectangle
    // before the shapes go on top.
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ball(220, 240, 140);
    ball.setColorAt(0, QColor(230, 90, 70));
    ball.setColorAt(1, QColor(120, 30, 20));
    p.setBrush(ball);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(220, 240), 140, 140);
    p.setBrush(QColor(40, 160, 90));
    p.drawRect(400, 150, 180, 260);
    // The painter must let go of the image before it is returned, as it would otherwise still be
    // active on it at that point.
    p.end();
    return image;
}

class ImportTest : public ScreensTest {
protected:
    // Shows the popup with the source as its argument and steps frames until it is no longer busy,
    // so callers start from a finished read, be it a preview or an error. A popup that stays busy
    // fails here after the ten seconds FramesUntil allows.
    Ref<ImportPopup> Open(const ImportSource& source) {
        auto popup = RefCast<ImportPopup>(UIManager::Show(ImportPopup::Identifier, {source}));
        EXPECT_TRUE(popup);
        EXPECT_TRUE(FramesUntil([&] { return !popup->Busy(); }));
        return popup;
    }
    // Looks the term up in the localisation in use, so the tests compare with what a user would
    // read and don't break when the wording changes.
    static QString Shown(const std::string& term) {
        return QString::fromStdString(Localization::Translate(term));
    }
};
} // namespace

// Needs no app context or popup, hence a plain TEST: SourceOf works on the mime data alone.
TEST(PictureIntake, DroppedOrPastedDataIsTakenAsAFileOrAnImageOrNothing) {
    struct Case {
        const char* what;
        std::function<void(QMimeData&)> fill;
        QString file;
        bool image;
    };
    const std::vector<Case> cases{
        {"a dropped file", [](QMimeData& d) { d.setUrls({QUrl::fromLocalFile("/tmp/a b.jpg")}); },
         "/tmp/a b.jpg", false},
        {"a web address first, then a file",
         [](QMimeData& d) {
             // The web address comes first on purpose: it has to be passed over, not end the
             // search for a local file.
             d.setUrls({QUrl("https://example.org/x.png"), QUrl::fromLocalFile("/tmp/y.png")});
         },
         "/tmp/y.png", false},
        {"a pasted image",
         [](QMimeData& d) { d.setImageData(QImage(8, 8, QImage::Format_RGB32)); },
         {},
         true},
        {"a file address as text", [](QMimeData& d) { d.setText("file:///tmp/c.png"); }, "/tmp/c.png", false},
        {"a path as text", [](QMimeData& d) { d.setText(" /tmp/d.png\n"); }, "/tmp/d.png", false},
        {"words", [](QMimeData& d) { d.setText("hello"); }, {}, false},
        {"a web address only",
         [](QMimeData& d) { d.setUrls({QUrl("https://example.org/x.png")}); },
         {},
         false},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that no format set by an earlier one is left in it.
        QMimeData data;
        c.fill(data);
        const auto source = PictureIntake::SourceOf(data);
        // A case with neither a file nor an image, such as "hello", expects no source at all.
        const bool expected = !c.file.isEmpty() || c.image;
        ASSERT_EQ(source.has_value(), expected) << c.what;
        if (source) {
            // Both halves are compared, so a file source must carry a null image and an image
            // source an empty file name.
            EXPECT_EQ(source->file, c.file) << c.what;
            EXPECT_EQ(!source->image.isNull(), c.image) << c.what;
        }
    }
}

TEST_F(ImportTest, AFileThatIsNoPictureIsNamedInWordsAndNothingIsStored) {
    // The name ends in .png while the content is text, so the refusal has to come from reading the
    // data, not from the extension.
    const std::string file = data.Path() + "/notes.png";
    ASSERT_TRUE(FileUtil::WriteFileAtomically(file, "these are words, not pixels"));
    const auto popup = Open({QString::fromStdString(file), {}});
    EXPECT_EQ(popup->status->Text(), Shown("Import_NotAnImage"));
    EXPECT_FALSE(popup->status->isHidden());
    EXPECT_TRUE(popup->buttonAdd->isHidden());
    // Called directly, past the hidden button: the handler itself must store nothing when there is
    // no picture.
    popup->OnAdd();
    Frames(2);
    EXPECT_TRUE(MyPictures::Load().empty());
}

TEST_F(ImportTest, APastedPhotoIsPreviewedFollowsTheSliderAndIsAddedFirstInTheCatalogue) {
    const auto popup = Open({{}, PhotoLike()});
    EXPECT_EQ(popup->Kind(), ImportKind::Photo);
    EXPECT_FALSE(popup->detail->isHidden());
    const QImage first = popup->preview->Image();
    ASSERT_FALSE(first.isNull());
    // The pasted photo is 640 x 480, over this limit, so the preview must be a reduced copy.
    EXPECT_LE(std::max(first.width(), first.height()), 600);

    popup->detail->setValue(ImportLimits::MaxDetail);
    // The new preview isn't ready when setValue returns; comparing before the popup is idle could
    // still find the old one.
    ASSERT_TRUE(FramesUntil([&] { return !popup->Busy(); }));
    EXPECT_NE(popup->preview->Image(), first);
    popup->ChooseKind(ImportKind::LineArt);
    ASSERT_TRUE(FramesUntil([&] { return !popup->Busy(); }));
    EXPECT_TRUE(popup->detail->isHidden());
    // Back to a photo before adding: the detail set earlier must survive the round trip through
    // line art, which the stored record confirms below. OnAdd follows at once, without waiting for
    // the preview.
    popup->ChooseKind(ImportKind::Photo);

    popup->OnAdd();
    EXPECT_FALSE(popup->progress->isHidden());
    ASSERT_TRUE(FramesUntil([&] { return !popup->Busy(); }));
    const auto stored = MyPictures::Load();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].kind, "photo");
    EXPECT_EQ(stored[0].detail, ImportLimits::MaxDetail);
    // A pasted image has no file name to take its name from, so a translated term is stored
    // instead.
    EXPECT_EQ(stored[0].name, Localization::Translate("Import_Pasted"));
    QImage outline;
    ASSERT_TRUE(outline.load(QString::fromStdString(MyPictures::Folder() + "/" + stored[0].id + ".png")));
    // The outline is stored at its own width, not at the 640 pixels of the photo it came from.
    EXPECT_EQ(outline.width(), 2048);
    const auto catalogue = TextureConfigList::I();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->categories.front()->name, MyPicturesCategory::Name);
    EXPECT_TRUE(catalogue->FindTexture(stored[0].id));
}

TEST_F(ImportTest, CancelDropsAnImportUnderWay) {
    const auto popup = Open({{}, PhotoLike()});
    popup->OnAdd();
    popup->OnCancel();
    // The import still runs to its end off the main thread; its result is dropped.
    Seconds(0.5);
    // There is no event to wait for when nothing should happen, so this gives the worker at least
    // two seconds of real time (200 x 10 ms), and each round delivers queued Qt events and steps a
    // frame in which a late result could land.
    for (int i = 0; i < 200; ++i) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
        Frames(1);
    }
    EXPECT_TRUE(MyPictures::Load().empty());
}

TEST_F(ImportTest, RenameKeepsTheIdAndDeleteTakesThePictureAndItsPaintingsFromEverywhere) {
    const auto popup = Open({{}, PhotoLike()});
    popup->OnAdd();
    ASSERT_TRUE(FramesUntil([&] { return !popup->Busy(); }));
    ASSERT_EQ(MyPictures::Load().size(), 1u);
    const std::string id = MyPictures::Load()[0].id;
    const auto catalogue = TextureConfigList::I();
    const auto picture = catalogue->FindTexture(id);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(MyPictureActions::IsMine(*picture));
    // My pictures now stands at index 0, so index 1 is "animals", whose pictures belong to the
    // catalogue.
    EXPECT_FALSE(MyPictureActions::IsMine(*catalogue->categories[1]->textures.front()));

    ASSERT_TRUE(MyPictureActions::Rename(id, "Our garden"));
    // The reference was taken before the rename, so the object already in the loaded catalogue has
    // to change, not just the stored record.
    EXPECT_EQ(picture->shownName, "Our garden");
    // Comparing the whole record shows that the id, the kind and the untouched default detail stay
    // as they were.
    EXPECT_EQ(MyPictures::Load()[0], (MyPicture{id, "Our garden", "photo", ImportLimits::DefaultDetail}));

    // Puts a painting on disk first, so that the check for its file after Delete has something to
    // prove.
    ASSERT_TRUE(TextureManager::I().SaveTexture(Texture2D::Create(16, 12), id));
    ASSERT_TRUE(MyPictureActions::Delete(id));
    EXPECT_TRUE(MyPictures::Load().empty());
    EXPECT_FALSE(catalogue->FindTexture(id));
    EXPECT_FALSE(FileUtil::Exists(data.Path() + "/Drawing/" + id + ".png"));
    EXPECT_TRUE(QDir(QString::fromStdString(MyPictures::Folder())).isEmpty());
}
