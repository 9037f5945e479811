/*
 * Turns one catalogue entry into its files and figures. The entry's kind picks one of three routes
 * (converted clip art, a mandala, a pattern), and all three end with an outline image, from which
 * the thumbnail is made and the regions and leak are measured. An SVG page is written inside its
 * route, whereas the raster kinds share one write after the branches. A failing step returns at
 * once with an error text and ok still false. Nothing is shared between calls except the folders
 * they write into.
 */
#include "PictureBuilder.h"

#include "ClipArtConverter.h"
#include "ClosedRegionCount.h"
#include "LineArtRaster.h"
#include "MandalaGenerator.h"
#include "PatternGenerator.h"
#include "engine/core/FileUtil.h"
#include "engine/gfx/ImageFile.h"
#include "engine/gfx/Thumbnail.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Returns capture group 1 of the first match, with runs of whitespace collapsed to single spaces,
// or an empty string when nothing matches. The dot also matches line breaks, because the elements
// searched for are usually spread over several lines.
QString MetadataText(const QByteArray& svg, const QString& pattern) {
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    const auto match = expression.match(QString::fromUtf8(svg));
    return match.hasMatch() ? match.captured(1).simplified() : QString();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    return tintora::FileUtil::WriteFileAtomically(path.toStdString(), bytes);
}

} // namespace

PictureBuilder::Built PictureBuilder::Build(const PictureList::Picture& picture, const QString& sourceRoot,
                                            const QString& outDir, bool keepOutline) {
    Built built;
    const QString base = outDir + QLatin1Char('/') + picture.ResourcePath();
    // The resource path has folders of its own below outDir, so they have to exist before the
    // first write.
    QDir().mkpath(QFileInfo(base).path());
    QImage outline;
    if (picture.IsClipArt()) {
        QFile source(sourceRoot + QLatin1Char('/') + picture.source);
        if (!source.open(QIODevice::ReadOnly)) {
            built.error = QStringLiteral("cannot read ") + source.fileName();
            return built;
        }
        const QByteArray original = source.readAll();
        // The title is looked for after the opening cc:Work, and the author's name inside
        // dc:creator, since both are held in a dc:title element. The lazy .*? stops at the nearest
        // one instead of running on to the last in the file.
        built.title = MetadataText(original, QStringLiteral("<cc:Work.*?<dc:title>([^<]*)</dc:title>"));
        built.author = MetadataText(
            original, QStringLiteral("<dc:creator>.*?<dc:title>([^<]*)</dc:title>.*?</dc:creator>"));
        built.licenceInFile = original.contains("publicdomain") || original.contains("Public Domain");
        ClipArtConverter::Settings settings;
        // PictureList::Load admits only "keep" and "outline" for clip art, so whatever is not
        // "outline" here is "keep".
        settings.mode = picture.mode == QLatin1String("outline") ? SvgLineArtRewriter::Mode::Outline
                                                                 : SvgLineArtRewriter::Mode::Keep;
        settings.lightFill = picture.kind == PictureList::Kind::Svg ? SvgLineArtRewriter::LightFill::None
                                                                    : SvgLineArtRewriter::LightFill::White;
        settings.minStrokePx = kMinStrokePx;
        settings.outlineStrokePx = kOutlineStrokePx;
        if (picture.kind == PictureList::Kind::Png) {
            settings.preferredStrokePx = kRasterPreferredStrokePx;
        }
        settings.size = kPageSize;
        // Convert receives built.error directly, which is why the failure branch below adds no
        // message of its own.
        const auto page = ClipArtConverter::Convert(original, settings, &built.error);
        if (!page) {
            return built;
        }
        // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order %1
        // to %4. An SVG in outline mode reads "light fills removed, ... at least 4 px wide on a
        // 2048 px page, a black outline added to every shape".
        built.changes =
            QStringLiteral("light fills %1, dark fills made solid black, lines made black and at "
                           "least %2 px wide on a %3 px page%4; text, images, filters, dashes and "
                           "transparency removed; cropped to a square around the drawing")
                .arg(picture.kind == PictureList::Kind::Svg ? QStringLiteral("removed")
                                                            : QStringLiteral("made white"))
                .arg(kMinStrokePx)
                .arg(kPageSize)
                .arg(settings.mode == SvgLineArtRewriter::Mode::Outline
                         ? QStringLiteral(", a black outline added to every shape")
                         : QString());
        if (page->specksDropped > 0) {
            built.changes +=
                QStringLiteral("; %1 stray speck(s) away from the drawing removed").arg(page->specksDropped);
        }
        if (picture.kind == PictureList::Kind::Svg) {
            if (!WriteFile(base + QStringLiteral(".svg"), page->svg)) {
                built.error = QStringLiteral("cannot write ") + base + QStringLiteral(".svg");
                return built;
            }
            outline = page->outline;
        } else {
            outline = page->outline;
            // Must run before the image is written, shrunk and measured, so that all three see the
            // same pixels. The SVG branch leaves its outline alone: a fill made here would not be
            // in the SVG file, and the region count would no longer describe it.
            LineArtRaster::FillSmallRegions(outline, kSpeckArea);
            built.changes +=
                QStringLiteral("; lines of larger shapes made up to %1 px wide; rendered to a %2 x %2 "
                               "outline raster")
                    .arg(kRasterPreferredStrokePx)
                    .arg(kPageSize);
        }
    } else if (picture.kind == PictureList::Kind::Mandala) {
        bool ok = false;
        const qulonglong seed = picture.source.toULongLong(&ok);
        // A failed conversion also yields 0, which is a valid seed, so ok has to decide and not
        // the value.
        if (!ok) {
            built.error = QStringLiteral("mandala seed must be a number: ") + picture.source;
            return built;
        }
        outline = LineArtRaster::ToOutline(MandalaGenerator::Generate(seed, kPageSize));
        LineArtRaster::FillSmallRegions(outline, kSpeckArea);
        built.changes = QStringLiteral("drawn by tintora-picturegen (mandala, seed %1)").arg(seed);
    } else {
        const QStringList parts = picture.source.split(QLatin1Char(':'));
        // ok carries the result through three steps: exactly two parts, then a numeric seed, then
        // permission to call Generate. A source without a colon, "<kind>:x" and an unknown kind
        // all end as an empty image and share one error.
        bool ok = parts.size() == 2;
        const qulonglong seed = ok ? parts[1].toULongLong(&ok) : 0;
        const auto image = ok ? PatternGenerator::Generate(parts[0], seed, kPageSize) : std::nullopt;
        if (!image) {
            built.error =
                QStringLiteral("pattern source must be <kind>:<seed> with a known kind: ") + picture.source;
            return built;
        }
        outline = LineArtRaster::ToOutline(*image);
        LineArtRaster::FillSmallRegions(outline, kSpeckArea);
        built.changes =
            QStringLiteral("drawn by tintora-picturegen (%1 pattern, seed %2)").arg(parts[0]).arg(seed);
    }
    std::string writeError;
    // An SVG entry already has its page on disk by now; its outline is used just for the thumbnail
    // and the measurements.
    if (picture.kind != PictureList::Kind::Svg &&
        !tintora::ImageFile::Write(outline, (base + QStringLiteral(".png")).toStdString(), &writeError)) {
        built.error = QStringLiteral("cannot write ") + base + QStringLiteral(".png: ") +
                      QString::fromStdString(writeError);
        return built;
    }
    // The small copy cells draw, so that a grid never reads a full page.
    const std::string thumbnail = (outDir + QLatin1Char('/')).toStdString() +
                                  tintora::Thumbnail::ResourcePathFor(picture.ResourcePath().toStdString()) +
                                  ".png";
    if (!tintora::Thumbnail::Write(outline, thumbnail, &writeError)) {
        built.error = QStringLiteral("cannot write ") + QString::fromStdString(thumbnail) +
                      QStringLiteral(": ") + QString::fromStdString(writeError);
        return built;
    }
    // With a radius of 3, gaps up to 6 pixels wide count towards the leak. PictureGenerator::Run
    // judges a picture by metrics.regions and leak, not by the gap-closing count.
    const LineArtRaster::Metrics metrics = LineArtRaster::Measure(outline, kLeakRadius);
    built.regions = metrics.regions;
    built.regionsClosingGaps = ClosedRegionCount::Count(outline);
    built.leak = metrics.leak;
    // A page has 2048 x 2048, about 4.2 million, pixels and the caller holds the results of the
    // whole list at once, so the image is handed over on request only.
    if (keepOutline) {
        built.outline = outline;
    }
    // Set last, so ok means that the page and the thumbnail are both written and measured. When it
    // is false, some files may already exist.
    built.ok = true;
    return built;
}
