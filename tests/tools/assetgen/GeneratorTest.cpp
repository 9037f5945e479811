/*
 * Runs the whole asset generator into two temporary folders and compares the resulting trees, so
 * output that depends on time, random seeds or hash order shows up as a difference. A second test
 * checks that the output folder refuses to write outside its root and records each refusal. Both
 * work on real files, which the temporary directories delete afterwards.
 */
#include "AppIconGenerator.h"
#include "AssetGenerator.h"
#include "BrushKindList.h"
#include "OutputFolder.h"
#include "SwatchGenerator.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>

namespace {

std::map<QString, QByteArray> ReadTree(const QString& root) {
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // Keys are relative to the root, so trees written under two different temporary folders
        // can be matched by path.
        files[QDir(root).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

} // namespace

TEST(AssetGenerator, TwoRunsWriteTheSameFilesByteForByte) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const AssetGenerator generator({});
    OutputFolder a(first.path());
    OutputFolder b(second.path());
    ASSERT_TRUE(generator.WriteAll(a)) << a.Errors().join('\n').toStdString();
    ASSERT_TRUE(generator.WriteAll(b));

    const auto treeA = ReadTree(first.path());
    const auto treeB = ReadTree(second.path());
    const size_t brushes = BrushKindList::All().size();
    const size_t swatches = static_cast<size_t>(SwatchGenerator().Names().size());
    const size_t appIcons = static_cast<size_t>(AppIconGenerator::Sizes().size()) + 1;
    // Per brush: shape, sound and eight icon layers; plus three UI sounds, the swatches and
    // the app icon (one PNG a size and the SVG).
    EXPECT_EQ(treeA.size(), brushes * 10 + 3 + swatches + appIcons);
    ASSERT_EQ(treeA.size(), treeB.size());
    for (const auto& [path, bytes] : treeA) {
        const auto other = treeB.find(path);
        // With equal sizes, finding each path of the first tree in the second proves that both
        // hold the same set of files. The fatal check also keeps the next line from reading
        // through an end iterator.
        ASSERT_NE(other, treeB.end()) << path.toStdString();
        EXPECT_EQ(bytes, other->second) << path.toStdString() << " differs between runs";
    }
    for (const char* expected : {"Brushes/Shapes/Big_Brush.png", "Brushes/Icons/Tech_Pen_big.png",
                                 "Brushes/Icons/Tech_Pen_small_tint.png", "Sounds/Brushes/Ball_Pen.wav",
                                 "Sounds/UI/success.wav", "Textures/Swatches/gold_glitter.png"}) {
        EXPECT_TRUE(treeA.count(QString::fromLatin1(expected))) << expected;
    }
}

TEST(OutputFolder, RefusesPathsThatLeaveTheRoot) {
    QTemporaryDir root;
    // The output root lies one level below the temporary folder, so a write that escaped through
    // ../ would land where the test can look for it.
    OutputFolder out(root.filePath("out"));
    EXPECT_FALSE(out.WriteBytes(QStringLiteral("../escape.txt"), "x"));
    EXPECT_FALSE(out.WriteBytes(QStringLiteral("/tmp/escape.txt"), "x"));
    EXPECT_FALSE(QFile::exists(root.filePath("escape.txt")));
    EXPECT_TRUE(out.WriteBytes(QStringLiteral("a/b/ok.txt"), "x"));
    // One error for each refused path; the accepted write in between adds none.
    EXPECT_EQ(out.Errors().size(), 2);
}
