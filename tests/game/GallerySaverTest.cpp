/*
 * Checks the desktop versions of saving to the gallery and opening a store page, and the file
 * names given to saved pictures. Gallery tests write real files below a temporary folder and step
 * the loop, because the result of a save is delivered through a callback in a later frame. The
 * store and name tests call pure conversions or a small name generator and need neither.
 */
#include "engine/core/AppContext.h"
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

using namespace tintora;
using namespace tintora::test;

namespace {

struct DesktopGallery : ::testing::Test {
    // Each test gets its own context, whose frame loop delivers the save reports.
    AppContext ctx{AppContextOptions{.logToStderr = false}};
    TempDir dir;
};

TEST_F(DesktopGallery, DesktopGalleryWritesIntoItsAlbumFolderAndReportsLater) {
    const std::string gallery = dir.File("Pictures");
    DesktopGallerySaver saver(gallery);
    EXPECT_TRUE(saver.CanWriteImages()) << "a folder that can be made inside a writable one";
    // Permission is granted within the call, and the album folder exists afterwards, before any
    // picture is saved.
    EXPECT_EQ(saver.RequestPermission(), PermissionRequest::Completed);
    EXPECT_TRUE(QDir(QString::fromStdString(gallery + "/Tintora")).exists());
    // An empty optional means that no report has arrived, which a plain result could not tell
    // apart from a failed save.
    std::optional<GallerySaveResult> report;
    saver.SaveImage("jpeg bytes", "Tintora", "pic_-1.jpg", [&](const GallerySaveResult& r) { report = r; });
    EXPECT_FALSE(report) << "the report comes in a later frame";
    ctx.Loop().StepFrames(2);
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->saved);
    QByteArray bytes;
    ASSERT_TRUE(FileUtil::ReadFile(gallery + "/Tintora/pic_-1.jpg", bytes));
    EXPECT_EQ(bytes, QByteArray("jpeg bytes"));
}

TEST_F(DesktopGallery, DesktopGalleryRefusesWhereItCannotWriteAndNamesThatAreNoPlainNames) {
    QFile blocker(QString::fromStdString(dir.File("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(DesktopGallerySaver(dir.File("file")).CanWriteImages())
        << "a file where the folder should be";
    EXPECT_FALSE(DesktopGallerySaver("").CanWriteImages()) << "no gallery folder";

    DesktopGallerySaver saver(dir.File("Pictures"));
    // Refusals are reported through the callback too. Four bad file names and one bad album name
    // add up to 5, which also shows that none of them was dropped without a report.
    int refused = 0;
    for (const char* name : {"../escape.jpg", "a/b.jpg", "..", ""})
        saver.SaveImage("x", "Tintora", name, [&](const GallerySaveResult& r) { refused += !r.saved; });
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
    // An address with an id moves to the web shop with its escapes untouched, so %26 must not turn
    // into a bare & that would split the query. Without an id, or with another scheme, the address
    // comes back unchanged.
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

TEST(GalleryName, LocalBinaryDateOfAKnownMoment) {
    // 2024-05-06 10:00 UTC is 638505864000000000 ticks after 0001-01-01; the local-time bit
    // makes it 638505864000000000 - 2^63.
    const QDateTime moment(QDate(2024, 5, 6), QTime(10, 0), Qt::UTC);
    // A tick is 100 ns. Setting the top bit makes the number negative, yet later moments still
    // give larger values, so one millisecond adds 10,000.
    EXPECT_EQ(GalleryFileName::BinaryDate(moment), -8584866172854775808LL);
    EXPECT_EQ(GalleryFileName::ForBinaryDate(-8584866172854775808LL), "pic_-8584866172854775808.jpg");
    EXPECT_LT(GalleryFileName::BinaryDate(moment), GalleryFileName::BinaryDate(moment.addMSecs(1)))
        << "grows with time";

    GalleryFileName names;
    const std::string first = names.Next(moment);
    EXPECT_EQ(first, "pic_-8584866172854775808.jpg");
    // The generator remembers the last value and adds one when the clock has not moved past it.
    // For a negative number that lowers the printed digits, from ...808 to ...807, and the clock
    // set back by 5 s gives ...806.
    EXPECT_EQ(names.Next(moment), "pic_-8584866172854775807.jpg")
        << "the same millisecond gets the next tick";
    EXPECT_EQ(names.Next(moment.addSecs(-5)), "pic_-8584866172854775806.jpg") << "never back in time";
}

} // namespace
