/*
 * Exercises the icon list parser and the copier that acts on such a list. The parser is fed single
 * good and bad lines, then a list with a comment, a blank line and a duplicate. The copier runs on
 * temporary source and target folders prepared with one good icon, one broken, one missing and one
 * left over. The test then reads the target back from disk.
 */
#include "UiIconCopier.h"
#include "OutputFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QByteArray kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><path d="M0 0h16v16H0z"/></svg>)";

// Opening a file for writing does not create its parent folders, so they are made first. A failed
// ASSERT here leaves only this helper; the calling test goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so a missing icon fails the later comparison
// without a separate check.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(UiIconList, AcceptsOnlyPlainNamesOnceEach) {
    struct Case {
        const char* line;
        bool accepted;
    };
    // The refused lines cover path characters on either side, a capital letter, a space in place
    // of the tab, and a third field.
    const Case cases[] = {
        {"home\thouse-fill", true},
        {"sound_on\tvolume-up-fill", true},
        {"back\t../../etc/passwd", false},
        {"../evil\tarrow-left", false},
        {"Home\thouse", false},
        {"home house", false},
        {"a\tb\tc", false},
        {"/abs\thouse", false},
    };
    for (const Case& c : cases) {
        QStringList errors;
        const auto entries = UiIconCopier::ParseList(QString::fromUtf8(c.line), errors);
        // Accepted means exactly one entry and no error, so a line that is dropped silently counts
        // as refused.
        EXPECT_EQ(entries.size() == 1 && errors.isEmpty(), c.accepted) << c.line;
    }
    QStringList errors;
    const auto entries =
        UiIconCopier::ParseList(QStringLiteral("# note\n\nhome\ta\nhome\tb\nback\tc\n"), errors);
    ASSERT_EQ(entries.size(), 2u);
    // The first of two equal names wins: home keeps "a", and the later "b" only adds an error.
    EXPECT_EQ(entries[0].setName, "a");
    EXPECT_EQ(entries[1].ourName, "back");
    EXPECT_EQ(errors.size(), 1) << "the duplicate is reported";
}

TEST(UiIconCopier, CopiesListedIconsReportsMissingOnesAndDropsStaleOnes) {
    QTemporaryDir source;
    QTemporaryDir target;
    ASSERT_TRUE(source.isValid() && target.isValid());
    Write(source.filePath("house-fill.svg"), kSquareSvg);
    Write(source.filePath("broken.svg"), "not an svg at all");
    Write(source.filePath("copyright"), "License: MIT\n Permission is hereby granted...\n");
    Write(source.filePath("list.tsv"), "home\thouse-fill\nmissing\tno-such-icon\nbad\tbroken\n");
    Write(target.filePath("UI/Icons/old.svg"), kSquareSvg);

    OutputFolder out(target.path());
    const UiIconCopier copier(source.path(), source.filePath("copyright"));
    // The result is false because two entries fail, but the checks below require that the good
    // icon is still copied and the stale one still removed.
    EXPECT_FALSE(copier.Copy(source.filePath("list.tsv"), out));
    EXPECT_EQ(out.Errors().size(), 2) << out.Errors().join('\n').toStdString();

    EXPECT_EQ(Read(target.filePath("UI/Icons/home.svg")), kSquareSvg) << "copied byte for byte";
    EXPECT_FALSE(QFile::exists(target.filePath("UI/Icons/missing.svg")));
    EXPECT_FALSE(QFile::exists(target.filePath("UI/Icons/bad.svg")));
    EXPECT_FALSE(QFile::exists(target.filePath("UI/Icons/old.svg"))) << "no longer listed";
    const QByteArray credits = Read(target.filePath("UI/Icons/CREDITS.txt"));
    EXPECT_TRUE(credits.contains(source.filePath("copyright").toUtf8()));
    EXPECT_TRUE(credits.contains("home <- house-fill"));
    EXPECT_TRUE(credits.contains("Permission is hereby granted")) << "licence text included";
}
