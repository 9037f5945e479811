#include "PictureGenerator.h"

#include "CatalogueWriter.h"
#include "LineArtRaster.h"
#include "ParallelFor.h"
#include "PictureBuilder.h"
#include "PictureList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <cstdio>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A category icon: the picture's lines thickened so they survive the reduction, on a white
// silhouette, transparent around it.
QImage MakeIcon(const QImage& outline) {
    const int radius = outline.width() / PictureGenerator::kIconSize * 3 / 4;
    const QImage sticker = LineArtRaster::Sticker(LineArtRaster::Dilate(outline, radius));
    return sticker.scaled(PictureGenerator::kIconSize, PictureGenerator::kIconSize, Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

} // namespace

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
    QDir(arguments.outDir + QStringLiteral("/Pictures")).removeRecursively();
    QSet<QString> iconPictures;
    for (const PictureList::Category& category : list->categories) {
        iconPictures.insert(category.name + QLatin1Char('_') + category.icon);
    }
    std::vector<PictureBuilder::Built> built(list->pictures.size());
    ParallelFor::Run(int(list->pictures.size()), arguments.jobs, [&](int i) {
        const PictureList::Picture& picture = list->pictures[size_t(i)];
        built[size_t(i)] = PictureBuilder::Build(picture, arguments.sourceRoot, arguments.outDir,
                                                 iconPictures.contains(picture.TextureName()));
    });
    int failures = 0;
    for (size_t i = 0; i < built.size(); ++i) {
        const QString name = list->pictures[i].TextureName();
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
        if (built[i].leak > kMaxLeak / 5.0) {
            std::printf("tintora-picturegen: note: %s: %.1f %% of its inside is open to the outside\n",
                        qPrintable(list->pictures[i].TextureName()), built[i].leak * 100.0);
        }
    }
    for (const PictureList::Category& category : list->categories) {
        for (size_t i = 0; i < list->pictures.size(); ++i) {
            const PictureList::Picture& picture = list->pictures[i];
            if (picture.category == category.name && picture.name == category.icon) {
                const QString path = arguments.outDir + QStringLiteral("/Pictures/Icons/") + category.name +
                                     QStringLiteral(".png");
                QDir().mkpath(QFileInfo(path).path());
                if (!MakeIcon(built[i].outline).save(path, "PNG")) {
                    std::fprintf(stderr, "tintora-picturegen: cannot write %s\n", qPrintable(path));
                    return 1;
                }
            }
        }
    }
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
