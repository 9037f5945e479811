/*
 * Runs the catalogue build in phases, each relying on the one before: load the list, clear the old
 * pictures, build in parallel, judge the results, paint the icons, write the catalogue files.
 * Results are kept by index, so built[i] belongs to list->pictures[i] throughout. Parallel tasks
 * write to their own slot and the main thread reads the slots after the loop, which is why no lock
 * is needed. Run returns 0 on success and 1 as soon as a phase has failed, without starting the
 * next.
 */
#include "PictureGenerator.h"

#include "CatalogueWriter.h"
#include "IconPainter.h"
#include "ParallelFor.h"
#include "PictureBuilder.h"
#include "PictureList.h"
#include "engine/core/FileUtil.h"
#include "engine/gfx/ImageFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <cstdio>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    return tintora::FileUtil::WriteFileAtomically(path.toStdString(), bytes);
}

// A category icon: the picture coloured in with the category's palette. Its lines are
// thickened by half the reduction so they stay clearly drawn at icon size.
QImage MakeIcon(const QImage& outline, const std::vector<QRgb>& palette) {
    // Whole-number division: a 2048 pixel page shrinks 8 times to 256, and half of that gives a
    // radius of 4. An outline narrower than 512 pixels would give 0, that is, no thickening.
    const int radius = outline.width() / PictureGenerator::kIconSize / 2;
    return IconPainter::Paint(outline, palette.empty() ? PictureGenerator::DefaultPalette() : palette, radius,
                              PictureGenerator::kIconSize);
}

} // namespace

// The palette is a function-local static, so its first use is thread-safe even from the parallel
// icon loop, and the returned reference stays valid after the call.
const std::vector<QRgb>& PictureGenerator::DefaultPalette() {
    static const std::vector<QRgb> palette{0xfff4a259, 0xff7fb7d9, 0xffffd97a,
                                           0xff8cc084, 0xfff48fb1, 0xffc39bdb};
    return palette;
}

int PictureGenerator::Run(const Arguments& arguments) {
    QElapsedTimer timer;
    timer.start();
    QString error;
    const auto list =
        PictureList::Load(arguments.picturesFile, arguments.categoriesFile, arguments.excludedFile, &error);
    if (!list) {
        std::fprintf(stderr, "tintora-picturegen: %s\n", qPrintable(error));
        return 1;
    }
    // Comes after the list has loaded, so a mistake in the list files leaves the previous pictures
    // in place.
    QDir(arguments.outDir + QStringLiteral("/Pictures")).removeRecursively();
    // These names must have the same form as TextureName(), since the lookup below decides which
    // outlines are kept. An icon picture missed here would reach MakeIcon with a null image.
    QSet<QString> iconPictures;
    for (const PictureList::Category& category : list->categories) {
        iconPictures.insert(category.name + QLatin1Char('_') + category.icon);
    }
    // Sized before the loop and never resized during it, so tasks can assign to different elements
    // at the same time.
    std::vector<PictureBuilder::Built> built(list->pictures.size());
    ParallelFor::Run(int(list->pictures.size()), arguments.jobs, [&](int i) {
        const PictureList::Picture& picture = list->pictures[size_t(i)];
        built[size_t(i)] = PictureBuilder::Build(picture, arguments.sourceRoot, arguments.outDir,
                                                 iconPictures.contains(picture.TextureName()));
    });
    // The loop goes through all pictures before giving up, so one run reports every bad entry.
    int failures = 0;
    for (size_t i = 0; i < built.size(); ++i) {
        const QString name = list->pictures[i].TextureName();
        // Tested first because a failed build still has its default figures; with 0 regions it
        // would otherwise be reported as having too few. The limits themselves pass: a leak of
        // exactly 0.05, 10 regions or 2000 regions are accepted.
        if (!built[i].ok) {
            std::fprintf(stderr, "tintora-picturegen: %s: %s\n", qPrintable(name),
                         qPrintable(built[i].error));
            ++failures;
        } else if (built[i].leak > kMaxLeak) {
            std::fprintf(stderr,
                         "tintora-picturegen: %s leaks: %.0f %% of its inside is open to the outside\n",
                         qPrintable(name), built[i].leak * 100.0);
            ++failures;
        } else if (built[i].regions < kMinRegions || built[i].regions > kMaxRegions) {
            std::fprintf(stderr, "tintora-picturegen: %s has %d regions, outside %d..%d\n", qPrintable(name),
                         built[i].regions, kMinRegions, kMaxRegions);
            ++failures;
        }
    }
    if (failures > 0) {
        return 1;
    }
    for (size_t i = 0; i < built.size(); ++i) {
        // One fifth of the limit is 0.01, so a picture leaking 3 % is accepted but mentioned on
        // stdout.
        if (built[i].leak > kMaxLeak / 5.0) {
            std::printf("tintora-picturegen: note: %s: %.1f %% of its inside is open to the outside\n",
                        qPrintable(list->pictures[i].TextureName()), built[i].leak * 100.0);
        }
    }
    // Load has checked that each category's icon is among its pictures and that no texture name
    // repeats, so every entry is set by exactly one match and the initial 0 is never used as a
    // fallback.
    std::vector<size_t> iconOf(list->categories.size());
    for (size_t c = 0; c < list->categories.size(); ++c) {
        const PictureList::Category& category = list->categories[c];
        for (size_t i = 0; i < list->pictures.size(); ++i) {
            if (list->pictures[i].category == category.name && list->pictures[i].name == category.icon) {
                iconOf[c] = i;
            }
        }
    }
    QDir().mkpath(arguments.outDir + QStringLiteral("/Pictures/Icons"));
    // char and not bool: std::vector<bool> packs its flags into shared words, and tasks writing
    // neighbouring flags would race.
    std::vector<char> iconWritten(list->categories.size(), 0);
    ParallelFor::Run(int(list->categories.size()), arguments.jobs, [&](int c) {
        const PictureList::Category& category = list->categories[size_t(c)];
        const QString path =
            arguments.outDir + QStringLiteral("/Pictures/Icons/") + category.name + QStringLiteral(".png");
        iconWritten[size_t(c)] = tintora::ImageFile::Write(
            MakeIcon(built[iconOf[size_t(c)]].outline, category.palette), path.toStdString());
    });
    for (size_t c = 0; c < list->categories.size(); ++c) {
        if (!iconWritten[c]) {
            std::fprintf(stderr, "tintora-picturegen: cannot write the icon of %s\n",
                         qPrintable(list->categories[c].name));
            return 1;
        }
    }
    // Written last, once all pictures and icons exist. The && chain stops at the first file that
    // fails, so the later ones are then not attempted. Manifest and Credits get the list and the
    // results together and need both in the same order.
    const bool written = WriteFile(arguments.outDir + QStringLiteral("/Configs/TextureConfigList.json"),
                                   CatalogueWriter::ConfigJson(*list)) &&
                         WriteFile(arguments.outDir + QStringLiteral("/Pictures/manifest.tsv"),
                                   CatalogueWriter::Manifest(*list, built)) &&
                         WriteFile(arguments.outDir + QStringLiteral("/Pictures/CREDITS.txt"),
                                   CatalogueWriter::Credits(*list, built, arguments.sourceRoot));
    if (!written) {
        std::fprintf(stderr, "tintora-picturegen: cannot write the catalogue files under %s\n",
                     qPrintable(arguments.outDir));
        return 1;
    }
    std::printf("tintora-picturegen: %zu pictures in %zu categories, %.1f s\n", list->pictures.size(),
                list->categories.size(), double(timer.elapsed()) / 1000.0);
    return 0;
}
