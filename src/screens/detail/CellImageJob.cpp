#include "screens/detail/CellImageJob.h"

#include "catalogue/OutlineCheck.h"
#include "engine/core/AppContext.h"
#include "engine/gfx/ImageCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <cstring>

namespace tintora {

namespace {
struct JobRunner {
    CellImageJob::Runner runner;
};
} // namespace

void CellImageJob::SetRunner(Runner runner) {
    AppContext::Current().Slot<JobRunner>().runner = std::move(runner);
}

std::shared_ptr<CellImageJob> CellImageJob::Launch(std::shared_ptr<CellImageJob> job) {
    std::function<void()> work = [job] {
        if (job->thumbnailOnly)
            job->RunThumbnail();
        else if (job->vector)
            job->RunVector();
        else
            job->Run();
    };
    if (const auto& runner = AppContext::Current().Slot<JobRunner>().runner)
        runner(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
    return job;
}

std::shared_ptr<CellImageJob> CellImageJob::Start(std::string file) {
    return Launch(std::shared_ptr<CellImageJob>(new CellImageJob(std::move(file))));
}

std::shared_ptr<CellImageJob> CellImageJob::StartOutline(std::string file) {
    std::shared_ptr<CellImageJob> job(new CellImageJob(std::move(file)));
    job->lineArt = true;
    return Launch(std::move(job));
}

std::shared_ptr<CellImageJob> CellImageJob::StartVectorPreview(std::string file, QSize size, bool antialias) {
    std::shared_ptr<CellImageJob> job(new CellImageJob(std::move(file)));
    job->vector = true;
    job->lineArt = true;
    job->vectorSize = size;
    job->vectorAntialias = antialias;
    return Launch(std::move(job));
}

std::shared_ptr<CellImageJob> CellImageJob::StartThumbnail(std::string thumbnailFile, std::string sourceFile,
                                                           Source source) {
    std::shared_ptr<CellImageJob> job(new CellImageJob(std::move(sourceFile)));
    job->thumbnailOnly = true;
    job->thumbnailFile = std::move(thumbnailFile);
    job->vector = source == Source::VectorOutline;
    job->vectorAntialias = true;
    job->lineArt = source != Source::Painting;
    // A thumbnail file is small (a 512-pixel PNG decodes in a millisecond or two): it is read
    // here, so the cell shows it in the frame its load starts instead of a frame later; only
    // making one from a full image goes to the pool.
    if (job->ReadThumbnailFile()) {
        job->done.store(true, std::memory_order_release);
        return job;
    }
    return Launch(std::move(job));
}

bool CellImageJob::ReadThumbnailFile() {
    DecodedImage image;
    const QFileInfo info(QString::fromStdString(thumbnailFile));
    if (thumbnailFile.empty() || !info.isFile() || info.size() > MaxThumbnailFileBytes ||
        !Decode(thumbnailFile, image)) {
        error.clear();
        return false;
    }
    const QImage view(image.rgba.data(), image.width, image.height, static_cast<qsizetype>(image.width) * 4,
                      QImage::Format_RGBA8888);
    thumbnail = tintora::Thumbnail::Of(view).copy(); // its own pixels: `image` goes
    return true;
}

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

void CellImageJob::RunThumbnail() {
    // No usable thumbnail (an older data folder, a picture of the user's, a damaged file): the
    // copy is made from the full image, which then goes at once.
    DecodedImage image;
    madeFromSource = true;
    if (vector) {
        QSvgRenderer renderer(QString::fromStdString(file));
        const QSizeF box = renderer.isValid() ? renderer.viewBoxF().size() : QSizeF();
        vectorSize = box.isEmpty()
                         ? QSize()
                         : box.scaled(tintora::Thumbnail::Side, tintora::Thumbnail::Side, Qt::KeepAspectRatio)
                               .toSize()
                               .expandedTo(QSize(1, 1));
        RunVector(); // sets done
        std::vector<std::uint8_t>().swap(bottomUp);
        return;
    }
    if (Decode(file, image)) {
        if (lineArt && !OutlineCheck::HasLineArt(image.rgba.data(), image.width, image.height,
                                                 static_cast<std::size_t>(image.width) * 4)) {
            error = "no line art in " + file;
        } else {
            const QImage view(image.rgba.data(), image.width, image.height,
                              static_cast<qsizetype>(image.width) * 4, QImage::Format_RGBA8888);
            thumbnail = tintora::Thumbnail::Of(view).copy();
        }
    }
    done.store(true, std::memory_order_release);
}

std::shared_ptr<CellImageJob> CellImageJob::RunNow(std::string file) {
    std::shared_ptr<CellImageJob> job(new CellImageJob(std::move(file)));
    job->Run();
    return job;
}

void CellImageJob::Run() {
    DecodedImage image;
    if (!Decode(file, image)) {
    } else if (lineArt && !OutlineCheck::HasLineArt(image.rgba.data(), image.width, image.height,
                                                    static_cast<std::size_t>(image.width) * 4)) {
        error = "no line art in " + file;
    } else {
        const QImage view(image.rgba.data(), image.width, image.height,
                          static_cast<qsizetype>(image.width) * 4, QImage::Format_RGBA8888);
        Keep(view);
    }
    done.store(true, std::memory_order_release);
}

void CellImageJob::RunVector() {
    QSvgRenderer renderer(QString::fromStdString(file));
    if (!renderer.isValid() || vectorSize.isEmpty() || renderer.viewBoxF().isEmpty()) {
        error = "cannot render " + file;
    } else {
        QImage image(vectorSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, vectorAntialias);
            renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
        }
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        if (lineArt && !OutlineCheck::HasLineArt(rgba.constBits(), rgba.width(), rgba.height(),
                                                 static_cast<std::size_t>(rgba.bytesPerLine())))
            error = "no line art in " + file;
        else
            Keep(rgba);
    }
    done.store(true, std::memory_order_release);
}

void CellImageJob::Keep(const QImage& view) {
    width = view.width();
    height = view.height();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    bottomUp.resize(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y), view.constScanLine(y),
                    row);
    thumbnail = tintora::Thumbnail::Of(view).copy();
}

Ref<Texture2D> CellImageJob::TakeTexture() {
    if (!Succeeded() || bottomUp.empty())
        return {};
    auto texture = Texture2D::Create(width, height);
    std::memcpy(texture->Data(), bottomUp.data(), bottomUp.size());
    texture->Apply();
    std::vector<std::uint8_t>().swap(bottomUp);
    return texture;
}

} // namespace tintora
