#include "screens/detail/CellImageJob.h"

#include "engine/core/AppContext.h"
#include "engine/gfx/ImageCodec.h"

#include <QFile>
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

std::shared_ptr<CellImageJob> CellImageJob::Start(std::string file) {
    std::shared_ptr<CellImageJob> job(new CellImageJob(std::move(file)));
    std::function<void()> work = [job] { job->Run(); };
    if (const auto& runner = AppContext::Current().Slot<JobRunner>().runner)
        runner(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
    return job;
}

std::shared_ptr<CellImageJob> CellImageJob::RunNow(std::string file) {
    std::shared_ptr<CellImageJob> job(new CellImageJob(std::move(file)));
    job->Run();
    return job;
}

void CellImageJob::Run() {
    QFile in(QString::fromStdString(file));
    DecodedImage image;
    if (!in.open(QIODevice::ReadOnly)) {
        error = "cannot open " + file;
    } else if (std::string why; !ImageCodec::Decode(in.readAll(), image, &why)) {
        error = why.empty() ? "cannot decode " + file : why;
    } else {
        width = image.width;
        height = image.height;
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        bottomUp.resize(image.rgba.size());
        for (int y = 0; y < height; ++y)
            std::memcpy(bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y),
                        image.rgba.data() + row * static_cast<std::size_t>(y), row);
        const QImage view(image.rgba.data(), width, height, static_cast<qsizetype>(row),
                          QImage::Format_RGBA8888);
        thumbnail =
            std::max(width, height) > ThumbnailSide
                ? view.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : view.copy();
    }
    done.store(true, std::memory_order_release);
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
