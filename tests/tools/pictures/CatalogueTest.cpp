// Checks the catalogue that the build generated (tintora_pictures) as the app will load it.
#include "ClosedRegionCount.h"
#include "LineArtRaster.h"
#include "PictureList.h"
#include "RegionCounter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <map>

namespace {

// The folder is compiled in through a macro, so these tests read the output of the build and not a
// fixture.
const QString kRoot = QStringLiteral(TINTORA_GENERATED_ASSETS);

// One picture as the JSON lists it. The path has no file extension; isSvg decides which one is
// added.
struct Entry {
    QString category;
    bool isSvg = false;
    QString path;
};

// Loads the JSON catalogue and the manifest into maps keyed by texture name. GoogleTest builds a
// new fixture for each test, so both files are read again each time and no test sees changes made
// by another. A fatal failure in SetUp skips the test body, so the tests can rely on both files
// having been opened.
class GeneratedCatalogue : public testing::Test {
protected:
    void SetUp() override {
        QFile json(kRoot + QStringLiteral("/Configs/TextureConfigList.json"));
        ASSERT_TRUE(json.open(QIODevice::ReadOnly))
            << "catalogue not generated under " << kRoot.toStdString();
        QJsonParseError error;
        document = QJsonDocument::fromJson(json.readAll(), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        ASSERT_TRUE(document.isObject());
        for (const QJsonValue category : document.object().value(QStringLiteral("categories")).toArray()) {
            for (const QJsonValue texture : category.toObject().value(QStringLiteral("textures")).toArray()) {
                const QJsonObject item = texture.toObject();
                const QString name = item.value(QStringLiteral("textureName")).toString();
                // Checked before the assignment, because the map would otherwise replace the
                // earlier picture without a trace.
                EXPECT_FALSE(entries.count(name)) << "repeated textureName " << name.toStdString();
                entries[name] = {category.toObject().value(QStringLiteral("name")).toString(),
                                 item.value(QStringLiteral("isSVG")).toBool(),
                                 item.value(QStringLiteral("texturePath")).toString()};
            }
        }
        QFile manifestFile(kRoot + QStringLiteral("/Pictures/manifest.tsv"));
        ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly | QIODevice::Text));
        // Skipping empty parts keeps the line break at the end of the file from counting as a row.
        const QStringList lines =
            QString::fromUtf8(manifestFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("textureName\tcategory\tisSVG\tregions\tregionsClosingGaps"));
        for (const QString& line : lines.mid(1)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Must stop here on a wrong field count, since the next line indexes all five fields.
            ASSERT_EQ(fields.size(), 5) << line.toStdString();
            // Text that is not a number converts to 0, which the lower limit on regions later
            // rejects.
            manifest[fields[0]] = {fields[1], fields[2], fields[3].toInt(), fields[4].toInt()};
        }
    }

    // The outline the app sees: the PNG as shipped, or the SVG rendered at the page size.
    static QImage Outline(const Entry& entry) {
        if (!entry.isSvg) {
            return QImage(kRoot + QLatin1Char('/') + entry.path + QStringLiteral(".png"));
        }
        QSvgRenderer renderer(kRoot + QLatin1Char('/') + entry.path + QStringLiteral(".svg"));
        QImage image(2048, 2048, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared first; otherwise leftover memory
        // would show wherever the drawing paints nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, 2048, 2048));
        return image;
    }

    // A manifest line without its name, which is the map key. isSvg stays text so that the exact
    // spelling "true" or "false" can be checked.
    struct Row {
        QString category;
        QString isSvg;
        int regions = 0;
        int regionsClosingGaps = 0;
    };
    QJsonDocument document;
    std::map<QString, Entry> entries;
    std::map<QString, Row> manifest;
};

TEST_F(GeneratedCatalogue, HasEnoughPicturesOfEachKindInEnoughCategories) {
    const QJsonArray categories = document.object().value(QStringLiteral("categories")).toArray();
    EXPECT_GE(categories.size(), 8);
    EXPECT_GE(entries.size(), 100u);
    int svg = 0;
    for (const auto& [name, entry] : entries) {
        svg += entry.isSvg ? 1 : 0;
    }
    EXPECT_GE(svg, 20);
    EXPECT_GE(int(entries.size()) - svg, 20);
    for (const QJsonValue value : categories) {
        const QJsonObject category = value.toObject();
        // QJsonObject returns its keys sorted, so this comparison is independent of the order in
        // the file and also fails on any extra key.
        EXPECT_EQ(category.keys(), (QStringList{"icon", "name", "textures"}));
        const QString name = category.value(QStringLiteral("name")).toString();
        EXPECT_TRUE(PictureList::IsSafeName(name)) << name.toStdString();
        EXPECT_FALSE(category.value(QStringLiteral("textures")).toArray().isEmpty()) << name.toStdString();
        const QString icon = category.value(QStringLiteral("icon")).toString();
        EXPECT_EQ(icon, QStringLiteral("Pictures/Icons/") + name);
        const QImage iconImage(kRoot + QLatin1Char('/') + icon + QStringLiteral(".png"));
        EXPECT_EQ(iconImage.size(), QSize(256, 256)) << icon.toStdString();
        EXPECT_TRUE(iconImage.hasAlphaChannel());
        EXPECT_EQ(qAlpha(iconImage.pixel(0, 0)), 0) << "icon background is transparent";
        // Coloured in: a good share of what the icon covers is colour (plain line art has none).
        int covered = 0, coloured = 0;
        for (int y = 0; y < iconImage.height(); ++y) {
            for (int x = 0; x < iconImage.width(); ++x) {
                const QColor pixel = iconImage.pixelColor(x, y);
                // Only fully opaque pixels count, which leaves out soft edges. Black fails the
                // brightness limit and white or grey the saturation limit, so lines and blank
                // paper add to covered alone.
                covered += pixel.alpha() == 255 ? 1 : 0;
                coloured +=
                    pixel.alpha() == 255 && pixel.hsvSaturationF() > 0.2f && pixel.valueF() > 0.5f ? 1 : 0;
            }
        }
        // An icon without opaque pixels fails too, because 0 is not greater than 0.
        EXPECT_GT(coloured, covered / 4) << icon.toStdString();
    }
}

TEST_F(GeneratedCatalogue, EveryPictureIsShippedUnderItsPath) {
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(PictureList::IsSafeName(name));
        EXPECT_TRUE(name.startsWith(entry.category + QLatin1Char('_')));
        EXPECT_TRUE(entry.path.startsWith(QStringLiteral("Pictures/") + entry.category + QLatin1Char('/')));
        const QString file = kRoot + QLatin1Char('/') + entry.path + (entry.isSvg ? ".svg" : ".png");
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        // The same path with the other extension must not exist, so a picture is present in one
        // format only.
        EXPECT_FALSE(
            QFileInfo::exists(kRoot + QLatin1Char('/') + entry.path + (entry.isSvg ? ".png" : ".svg")));
        if (entry.isSvg) {
            QSvgRenderer renderer(file);
            EXPECT_TRUE(renderer.isValid());
            // A square view box matters because Outline draws onto a square page; any other shape
            // would be stretched.
            EXPECT_DOUBLE_EQ(renderer.viewBoxF().width(), renderer.viewBoxF().height());
        } else {
            const QImage image(file);
            EXPECT_EQ(image.size(), QSize(2048, 2048));
            EXPECT_TRUE(image.hasAlphaChannel());
        }
    }
}

TEST_F(GeneratedCatalogue, ManifestAndCreditsCoverEveryPicture) {
    // Equal sizes, together with the lookup of each name below, mean that both maps hold the same
    // names.
    EXPECT_EQ(manifest.size(), entries.size());
    QFile creditsFile(kRoot + QStringLiteral("/Pictures/CREDITS.txt"));
    ASSERT_TRUE(creditsFile.open(QIODevice::ReadOnly));
    const QString credits = QString::fromUtf8(creditsFile.readAll());
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name.toStdString());
        // Fatal, because at() on the next line throws for a name that is not there.
        ASSERT_TRUE(manifest.count(name));
        const Row& row = manifest.at(name);
        EXPECT_EQ(row.category, entry.category);
        EXPECT_EQ(row.isSvg, entry.isSvg ? QStringLiteral("true") : QStringLiteral("false"));
        EXPECT_GE(row.regions, 10);
        EXPECT_LE(row.regions, 2000);
        // The opening bracket after the name keeps a longer name with the same beginning from
        // matching.
        EXPECT_TRUE(credits.contains(name + QStringLiteral(" (") + entry.path)) << "no credits entry";
    }
    EXPECT_FALSE(credits.contains(QStringLiteral("firewall_denco")));
    EXPECT_FALSE(credits.contains(QStringLiteral("8port_switch_denco")));
    EXPECT_FALSE(credits.contains(QStringLiteral("uk_kernow")));
}

TEST_F(GeneratedCatalogue, RecountedRegionsMatchTheManifest) {
    // The first picture of each kind in every category: a spread of sources and generators.
    QSet<QString> seen;
    // The map is sorted by name, so the picture chosen for each category and format is the same on
    // each run with the same catalogue. Recounting only these avoids rendering and scanning every
    // full-size page.
    for (const auto& [name, entry] : entries) {
        const QString key = entry.category + (entry.isSvg ? QStringLiteral("/svg") : QStringLiteral("/png"));
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        SCOPED_TRACE(name.toStdString());
        const QImage outline = Outline(entry);
        ASSERT_EQ(outline.size(), QSize(2048, 2048));
        // Two separate counts are compared, each with its own manifest column, so a change to
        // either counter without a new manifest shows up here.
        EXPECT_EQ(RegionCounter::Count(outline), manifest.at(name).regions);
        EXPECT_EQ(ClosedRegionCount::Count(outline), manifest.at(name).regionsClosingGaps);
        if (!entry.isSvg) {
            // Raster outlines are black lines with their coverage in alpha.
            const QImage argb = outline.convertToFormat(QImage::Format_ARGB32);
            bool black = true;
            // Every seventh pixel in both directions gives 293 * 293 = 85849 samples instead of
            // about 4.2 million. Both loops stop at the first pixel that is not black.
            for (int y = 0; y < argb.height() && black; y += 7) {
                for (int x = 0; x < argb.width() && black; x += 7) {
                    const QRgb p = argb.pixel(x, y);
                    // The colour of a fully transparent pixel is never seen, so it is not checked.
                    black = qAlpha(p) == 0 || (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0);
                }
            }
            EXPECT_TRUE(black);
            EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0) << "transparent around the picture";
        }
    }
    // Guards against a loop that compared too little: at least eight category and format pairs
    // must have been recounted.
    EXPECT_GE(seen.size(), 8);
}

} // namespace
