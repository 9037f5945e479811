/*
 * Loads the curated picture list from tables written into a temporary directory and checks how the
 * optional palette column of a category is read or refused.
 */
#include "PictureList.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Files {
    QTemporaryDir dir;
    // Gives back the path so that a call can stand directly as a loader argument. The file is
    // closed on return, and writing a name again replaces its old content.
    QString Write(const char* name, const QByteArray& text) const {
        QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
};

TEST(CuratedList, CategoryPalettesAreReadAndABadColourIsRefused) {
    const Files files;
    const QString pictures = files.Write("pictures.tsv", "toys\tcube\tsvg\ttoys/rubik.svg\tkeep\n"
                                                         "holidays\tgift\tpng\tholiday/gift.svg\tkeep\n");
    const QString excluded = files.Write("excluded.txt", "");
    QString error;
    const auto list =
        PictureList::Load(pictures, files.Write("good.tsv", "toys\tcube\t#ff0000, #00FF80\nholidays\tgift\n"),
                          excluded, &error);
    ASSERT_TRUE(list.has_value()) << error.toStdString();
    EXPECT_EQ(list->categories[0].palette, (std::vector<QRgb>{qRgb(255, 0, 0), qRgb(0, 255, 128)}));
    EXPECT_TRUE(list->categories[1].palette.empty()) << "a palette is optional";
    // A short code, a colour name and a bad digit in the second entry. The holidays row stays
    // valid, so only the toys palette can cause the refusal.
    for (const char* bad : {"toys\tcube\t#ff00\n", "toys\tcube\tred\n", "toys\tcube\t#ff0000,#12345g\n"}) {
        EXPECT_FALSE(PictureList::Load(pictures, files.Write("bad.tsv", QByteArray(bad) + "holidays\tgift\n"),
                                       excluded, &error))
            << bad;
    }
}

} // namespace
