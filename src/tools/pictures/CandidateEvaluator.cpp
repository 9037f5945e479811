/*
 * Converts each listed clip-art candidate twice, with light fills removed and with them painted
 * white, and compares the two. Workers handle the candidates in parallel, each writing a thumbnail
 * and filling in its own item's report line. Once all are done, the lines are joined in list order
 * into report.tsv.
 */
#include "CandidateEvaluator.h"

#include "ClipArtConverter.h"
#include "LineArtRaster.h"
#include "ParallelFor.h"
#include "engine/core/FileUtil.h"
#include "engine/gfx/ImageFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

// Share of line pixels of the white-filled rendering that differ from the transparent one:
// lines that white fills covered and that would show through in a vector page.
double HiddenShare(const QImage& transparent, const QImage& white) {
    // Both images must have the same size and 32-bit pixels, as the loops take their limits from
    // the white one and read both rows as QRgb.
    int64_t ink = 0, differ = 0;
    for (int y = 0; y < white.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(transparent.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        for (int x = 0; x < white.width(); ++x) {
            const int lineA = qAlpha(a[x]);
            const int lineB = qAlpha(b[x]);
            ink += std::max(lineA, lineB) > 128 ? 1 : 0;
            // A difference above 128 needs one alpha above 128, so differ never exceeds ink and
            // the share stays within 0 to 1. Alphas 255 and 0 count in both sums, 200 and 100 in
            // ink only.
            differ += std::abs(lineA - lineB) > 128 ? 1 : 0;
        }
    }
    // A blank pair has no ink and gives 0 instead of dividing by zero.
    return ink > 0 ? double(differ) / double(ink) : 0.0;
}

} // namespace

int CandidateEvaluator::Evaluate(const QString& listFile, const QString& sourceRoot, const QString& outDir,
                                 int jobs) {
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(listFile));
        return 1;
    }
    struct Item {
        QString path;
        QString mode;
        QString line;
    };
    std::vector<Item> items;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        // Skips comment lines and lines without a tab, such as blank ones. Fields after the second
        // are ignored.
        if (fields.size() >= 2 && !fields[0].startsWith(QLatin1Char('#'))) {
            items.push_back({fields[0], fields[1], {}});
        }
    }
    QDir().mkpath(outDir);
    // Half the converter's default size of 2048. The stroke widths below, 1.5 and 2.0, are half
    // its defaults of 3.0 and 4.0 as well, so lines keep the proportions of a full-size page.
    constexpr int size = 1024;
    ParallelFor::Run(int(items.size()), jobs, [&](int i) {
        // Each call touches only its own item and the vector no longer grows, so no lock is
        // needed.
        Item& item = items[size_t(i)];
        QFile source(sourceRoot + QLatin1Char('/') + item.path);
        if (!source.open(QIODevice::ReadOnly)) {
            item.line = item.path + QStringLiteral("\t") + item.mode + QStringLiteral("\tmissing");
            return;
        }
        const QByteArray bytes = source.readAll();
        ClipArtConverter::Settings settings;
        // Any mode other than exactly "outline" is treated as keep.
        settings.mode = item.mode == QLatin1String("outline") ? SvgLineArtRewriter::Mode::Outline
                                                              : SvgLineArtRewriter::Mode::Keep;
        settings.size = size;
        settings.minStrokePx = 1.5;
        settings.outlineStrokePx = 2.0;
        QString error;
        const auto transparent = ClipArtConverter::Convert(bytes, settings, &error);
        // The first conversion ran with the default, LightFill::None. Only this setting changes,
        // so differences between the results come from the fills.
        settings.lightFill = SvgLineArtRewriter::LightFill::White;
        const auto white = ClipArtConverter::Convert(bytes, settings, &error);
        if (!transparent || !white) {
            item.line = item.path + QStringLiteral("\t") + item.mode + QStringLiteral("\terror ") + error;
            return;
        }
        const auto metrics = LineArtRaster::Measure(white->outline, 2);
        const double hidden = HiddenShare(transparent->outline, white->outline);
        QString name = item.path;
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        // The item's index makes the name unique even if a path is listed twice: item 7 in outline
        // mode becomes "0007_outline".
        name = QStringLiteral("%1_%2").arg(i, 4, 10, QLatin1Char('0')).arg(item.mode);
        QImage thumb(512, 256, QImage::Format_RGB32);
        // The outlines are transparent between their lines, so they need a white ground. The
        // white-filled version goes on the left, the transparent one on the right.
        thumb.fill(Qt::white);
        QPainter painter(&thumb);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, 256, 256), white->outline);
        painter.drawImage(QRect(256, 0, 256, 256), transparent->outline);
        painter.end();
        tintora::ImageFile::Write(thumb,
                                  (outDir + QLatin1Char('/') + name + QStringLiteral(".png")).toStdString());
        item.line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
                        .arg(name, item.path, item.mode)
                        .arg(metrics.regions)
                        .arg(metrics.leak, 0, 'f', 3)
                        .arg(metrics.inkShare, 0, 'f', 3)
                        .arg(hidden, 0, 'f', 3);
    });
    // The column order must match the arguments that build item.line for a converted candidate.
    QByteArray report = "thumb\tpath\tmode\tregions\tleak\tink\thidden\n";
    for (const Item& item : items) {
        report += item.line.toUtf8() + '\n';
    }
    std::string error;
    if (!tintora::FileUtil::WriteFileAtomically((outDir + QStringLiteral("/report.tsv")).toStdString(),
                                                report, &error)) {
        std::fprintf(stderr, "cannot write the report: %s\n", error.c_str());
        return 1;
    }
    // Candidates that are missing or fail to convert show up as rows in the report and do not
    // change the result.
    return 0;
}
