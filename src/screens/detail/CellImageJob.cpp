/*
 * Produces a cell's thumbnail, from a ready thumbnail file if that can be read, else from the
 * source picture. StartThumbnail tries the file at once on the calling thread and otherwise queues
 * MakeFromSource on the runner or the global thread pool. The work leaves either thumbnail or
 * error behind and sets done last. Other threads should read those results only after seeing done
 * set.
 */
#include "screens/detail/CellImageJob.h"

#include "catalogue/OutlineCheck.h"
#include "engine/core/AppContext.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace tintora {

namespace {
// Kept in an AppContext slot, so the runner belongs to the current context. While it is empty,
// jobs go to the thread pool.
struct JobRunner {
    CellImageJob::Runner runner;
};
} // namespace

void CellImageJob::SetRunner(Runner runner) {
    AppContext::Current().Slot<JobRunner>().runner = std::move(runner);
}

std::shared_ptr<CellImageJob> CellImageJob::StartThumbnail(std::string thumbnailFile, std::string sourceFile,
                                                           Source source) {
    std::shared_ptr<CellImageJob> job(new CellImageJob(std::move(sourceFile)));
    job->thumbnailFile = std::move(thumbnailFile);
    job->source = source;
    // A thumbnail file is small (a 512-pixel PNG decodes in a millisecond or two): it is read
    // here, so the cell shows it in the frame its load starts instead of a frame later; only
    // making one from a full image goes to the pool.
    if (job->ReadThumbnailFile()) {
        job->done.store(true, std::memory_order_release);
        return job;
    }
    // The closure shares ownership of the job, so the job lives until the work has run even if the
    // caller drops its pointer.
    std::function<void()> work = [job] { job->MakeFromSource(); };
    if (const auto& runner = AppContext::Current().Slot<JobRunner>().runner)
        runner(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
    return job;
}

// On failure error is set, with the path when the codec gives no reason of its own.
bool CellImageJob::Decode(const std::string& path, DecodedImage& image) {
    QFile in(QString::fromStdString(path));
    if (!in.open(QIODevice::ReadOnly)) {
        error = "cannot open " + path;
        return false;
    }
    if (std::string why; !ImageCodec::Decode(in.readAll(), image, &why)) {
        error = why.empty() ? "cannot decode " + path : why;
        return false;
    }
    return true;
}

bool CellImageJob::ReadThumbnailFile() {
    DecodedImage image;
    const QFileInfo info(QString::fromStdString(thumbnailFile));
    if (thumbnailFile.empty() || !info.isFile() || info.size() > MaxThumbnailFileBytes ||
        !Decode(thumbnailFile, image)) {
        // An unusable thumbnail file is no failure of the job, because the source is tried next;
        // its message must not remain as the job's error.
        error.clear();
        return false;
    }
    const QImage view(image.rgba.data(), image.width, image.height, static_cast<qsizetype>(image.width) * 4,
                      QImage::Format_RGBA8888);
    thumbnail = tintora::Thumbnail::Of(view).copy(); // its own pixels: `image` goes
    return true;
}

void CellImageJob::MakeFromSource() {
    madeFromSource = true;
    if (source == Source::VectorOutline) {
        RenderVector();
    } else if (DecodedImage image; Decode(file, image)) {
        // Just the outline kinds must contain line art. Other sources are accepted as soon as they
        // decode.
        if (source == Source::Outline &&
            !OutlineCheck::HasLineArt(image.rgba.data(), image.width, image.height,
                                      static_cast<std::size_t>(image.width) * 4)) {
            error = "no line art in " + file;
        } else {
            const QImage view(image.rgba.data(), image.width, image.height,
                              static_cast<qsizetype>(image.width) * 4, QImage::Format_RGBA8888);
            thumbnail = tintora::Thumbnail::Of(view).copy(); // the full image goes now
        }
    }
    // The release store publishes thumbnail, error and madeFromSource to a thread that loads done
    // with acquire, so nothing may be written after it.
    done.store(true, std::memory_order_release);
}

void CellImageJob::RenderVector() {
    QSvgRenderer renderer(QString::fromStdString(file));
    const QSizeF box = renderer.isValid() ? renderer.viewBoxF().size() : QSizeF();
    // Covers both an invalid file and a drawing without a usable size, which could not be scaled.
    if (box.isEmpty()) {
        error = "cannot render " + file;
        return;
    }
    // The longer side becomes ThumbnailSide: a 200 by 100 box gives the full side by half of it. A
    // very thin box could round to zero pixels, so each side is at least 1.
    const QSize size =
        box.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the drawing need not cover them.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    }
    // The check reads RGBA bytes, while the painting was done in premultiplied ARGB.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (!OutlineCheck::HasLineArt(rgba.constBits(), rgba.width(), rgba.height(),
                                  static_cast<std::size_t>(rgba.bytesPerLine())))
        error = "no line art in " + file;
    else
        thumbnail = rgba;
}

} // namespace tintora
