/*
 * Checks how the desktop build stores and names a picture: saving images into an album folder
 * under a gallery root, moving a file to a name only when that name is free, numbering taken
 * names, and turning market addresses into web ones. SaveImage reports through a callback that
 * runs from the frame loop, so the tests that save step ctx.Loop() before they look at a result.
 * The files are then checked on disk, inside the fixture's temporary folder. The address and name
 * tests work on plain values and need neither loop nor folder.
 */
#include "engine/core/AppContext.h"
#include "engine/core/ExclusiveFile.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/DesktopStorePageOpener.h"
#include "screens/saving/GalleryFileName.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

using namespace tintora;
using namespace tintora::test;

namespace {

// GoogleTest builds a new fixture for every test, so each has its own loop and folder. A save
// reports through this context's loop, so ctx must exist before a saver is used.
struct DesktopGallery : ::testing::Test {
    AppContext ctx{AppContextOptions{.logToStderr = false}};
    TempDir dir;
};

TEST_F(DesktopGallery, DesktopGalleryWritesIntoItsAlbumFolderAndReportsLater) {
    const std::string gallery = dir.File("Pictures");
    DesktopGallerySaver saver(gallery, "Tintora");
    EXPECT_TRUE(saver.CanWriteImages()) << "a folder that can be made inside a writable one";
    EXPECT_EQ(saver.RequestPermission(), PermissionRequest::Completed);
    // Checked before the first save, so the album has to exist by the time permission is completed
    // and not only once an image is written.
    EXPECT_TRUE(QDir(QString::fromStdString(gallery + "/Tintora")).exists());
    // Empty until the callback runs, which tells a report not yet made from one that says the save
    // failed.
    std::optional<GallerySaveResult> report;
    saver.SaveImage("jpeg bytes", "Tintora", "a.jpg", [&](const GallerySaveResult& r) { report = r; });
    EXPECT_FALSE(report) << "the report comes in a later frame";
    // The callback holds a reference to the local report, so the frames that deliver it must run
    // while this test body is still active.
    ctx.Loop().StepFrames(2);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->saved);
    EXPECT_EQ(report->detail, gallery + "/Tintora/a.jpg");
    QByteArray bytes;
    ASSERT_TRUE(FileUtil::ReadFile(gallery + "/Tintora/a.jpg", bytes));
    EXPECT_EQ(bytes, QByteArray("jpeg bytes"));
    // Hidden files are listed too, so a temporary file with a leading dot would also raise the
    // count.
    EXPECT_EQ(QDir(QString::fromStdString(gallery + "/Tintora")).entryList(QDir::Files | QDir::Hidden).size(),
              1)
        << "no temporary file left beside it";
}

TEST_F(DesktopGallery, DesktopGalleryNeverWritesOverAnImageAlreadyThere) {
    const std::string album = dir.File("Pictures/Tintora");
    ASSERT_TRUE(FileUtil::WriteFileAtomically(album + "/a.jpg", "first"));
    // Leaves a gap in the numbers. The first save finds a.jpg taken and gets (2); the next finds
    // a.jpg, (2) and (3) taken and gets (4).
    ASSERT_TRUE(FileUtil::WriteFileAtomically(album + "/a (3).jpg", "made by someone else"));
    DesktopGallerySaver saver(dir.File("Pictures"), "Tintora");
    std::vector<std::string> written;
    // Both saves are requested under the same name before a frame runs, so the second must cope
    // with the name the first one takes.
    for (const char* bytes : {"second", "third"})
        saver.SaveImage(bytes, "Tintora", "a.jpg", [&](const GallerySaveResult& r) {
            EXPECT_TRUE(r.saved) << r.detail;
            written.push_back(r.detail);
        });
    ctx.Loop().StepFrames(2);
    // On success detail holds the path really used, which can differ from the name asked for. The
    // reports arrive in the order of the calls.
    EXPECT_EQ(written, (std::vector<std::string>{album + "/a (2).jpg", album + "/a (4).jpg"}));
    const std::pair<const char*, const char*> expected[] = {{"a.jpg", "first"},
                                                            {"a (2).jpg", "second"},
                                                            {"a (3).jpg", "made by someone else"},
                                                            {"a (4).jpg", "third"}};
    for (const auto& [name, bytes] : expected) {
        QByteArray content;
        ASSERT_TRUE(FileUtil::ReadFile(album + "/" + name, content)) << name;
        EXPECT_EQ(content, QByteArray(bytes)) << name;
    }
    EXPECT_EQ(QDir(QString::fromStdString(album)).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(DesktopGallery, AFailedSaveSaysWhyAndLeavesNothingBehind) {
    // Where the album should be there is a file: found only when the image is written.
    QFile blocker(QString::fromStdString(dir.File("Pictures/Tintora")));
    // QFile creates the file but not its folders, so the parent has to be made before the open.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.File("Pictures"))));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopGallerySaver saver(dir.File("Pictures"), "Tintora");
    std::optional<GallerySaveResult> report;
    saver.SaveImage("x", "Tintora", "a.jpg", [&](const GallerySaveResult& r) { report = r; });
    ctx.Loop().StepFrames(2);
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->saved);
    // This is the system's own text for ENOTDIR, passed on in the report so that the reason for
    // the failure is not lost.
    EXPECT_NE(report->detail.find("Not a directory"), std::string::npos) << report->detail;
    // The one file is the blocker itself; a partly written image beside it would make two.
    EXPECT_EQ(QDir(QString::fromStdString(dir.File("Pictures"))).entryList(QDir::Files | QDir::Hidden).size(),
              1);
}

TEST_F(DesktopGallery, AMoveIntoATakenNameLeavesBothFilesAsTheyWere) {
    ASSERT_TRUE(FileUtil::WriteFileAtomically(dir.File("new"), "new"));
    ASSERT_TRUE(FileUtil::WriteFileAtomically(dir.File("old"), "old"));
    // A taken name is a result of its own, apart from Done, and the source stays in place, so a
    // caller can try the same file again under another name.
    EXPECT_EQ(ExclusiveFile::MoveIfFree(dir.File("new"), dir.File("old")), ExclusiveFile::Move::NameTaken);
    QByteArray a, b;
    ASSERT_TRUE(FileUtil::ReadFile(dir.File("new"), a));
    ASSERT_TRUE(FileUtil::ReadFile(dir.File("old"), b));
    EXPECT_EQ(a, QByteArray("new"));
    EXPECT_EQ(b, QByteArray("old"));
    EXPECT_EQ(ExclusiveFile::MoveIfFree(dir.File("new"), dir.File("free")), ExclusiveFile::Move::Done);
    EXPECT_FALSE(FileUtil::Exists(dir.File("new")));
}

TEST_F(DesktopGallery, DesktopGalleryRefusesWhereItCannotWriteAndNamesThatAreNoPlainNames) {
    QFile blocker(QString::fromStdString(dir.File("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(DesktopGallerySaver(dir.File("file"), "Tintora").CanWriteImages())
        << "a file where the folder should be";
    EXPECT_FALSE(DesktopGallerySaver("", "Tintora").CanWriteImages()) << "no gallery folder";

    DesktopGallerySaver saver(dir.File("Pictures"), "Tintora");
    // Counts only callbacks that report a failure, so a refusal that never reported would leave it
    // short of the expected five: four image names and one album name.
    int refused = 0;
    for (const char* name : {"../escape.jpg", "a/b.jpg", "..", ""})
        saver.SaveImage("x", "Tintora", name, [&](const GallerySaveResult& r) { refused += !r.saved; });
    // The album name is held to the same rule as the image name: it may not lead out of the
    // gallery folder.
    saver.SaveImage("x", "../Tintora", "pic.jpg", [&](const GallerySaveResult& r) { refused += !r.saved; });
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(refused, 5);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("escape.jpg"))));
}

TEST(StorePage, TheDesktopOpensMarketAddressesOnTheStoresWebSite) {
    struct Case {
        const char* url;
        const char* desktop;
    };
    // Only a details address with a query is rewritten, and the query is carried over as it
    // stands. Decoding a%26b would give a&b and split the id into two parameters. Without a query,
    // or with another scheme, the address comes back unchanged.
    const Case cases[] = {
        {"market://details?id=com.tintora.coloringbook",
         "https://play.google.com/store/apps/details?id=com.tintora.coloringbook"},
        {"market://details?id=a%26b", "https://play.google.com/store/apps/details?id=a%26b"},
        {"market://details", "market://details"},
        {"https://example.org/x", "https://example.org/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopStorePageOpener::DesktopAddress(c.url), c.desktop) << c.url;
}

TEST(GalleryName, TheLocalDateAndTimeToTheSecondAndANumberForATakenName) {
    // The 900 milliseconds are dropped, not rounded up, so the name says 12 seconds and not 13.
    EXPECT_EQ(GalleryFileName::For(QDateTime(QDate(2026, 12, 30), QTime(6, 45, 12, 900))),
              "Tintora 2026-12-30 06-45-12.jpg");
    // Single digits are padded with a zero, which keeps names of equal length and lets them sort
    // by time.
    EXPECT_EQ(GalleryFileName::For(QDateTime(QDate(2027, 1, 2), QTime(23, 5, 9))),
              "Tintora 2027-01-02 23-05-09.jpg");
    struct Case {
        const char* name;
        int n;
        const char* numbered;
    };
    // Number 1 means the name itself. From 2 on, the number goes before the last dot, so a.b.png
    // keeps a.b together. A name without a dot, or with just a leading one, has no extension and
    // gets the number at its end.
    const Case cases[] = {{"Tintora 2026-12-30 06-45-12.jpg", 1, "Tintora 2026-12-30 06-45-12.jpg"},
                          {"Tintora 2026-12-30 06-45-12.jpg", 2, "Tintora 2026-12-30 06-45-12 (2).jpg"},
                          {"a.b.png", 10, "a.b (10).png"},
                          {"plain", 2, "plain (2)"},
                          {".hidden", 3, ".hidden (3)"}};
    for (const Case& c : cases)
        EXPECT_EQ(ExclusiveFile::Numbered(c.name, c.n), c.numbered) << c.name << " " << c.n;
}

} // namespace
