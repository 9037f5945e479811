#pragma once
// CellImageJob: the small copy a picture cell draws (a thumbnail, at most ThumbnailSide a
// side), got the way a game engine's asynchronous resource load works. A thumbnail file is
// small and is read at once; making a copy from a full image (an older data folder, a picture
// without a shipped thumbnail, a damaged one) is handed to the thread pool and StartThumbnail
// returns at once; the cell's routine waits until IsDone, then takes the result on the main
// thread. The job owns only plain pixel buffers until then, so an abandoned job (its cell was
// recycled mid-load) simply finishes and is freed. Done, Succeeded and the results are read
// on the main thread only.

#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Thumbnail.h"

#include <QImage>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace tintora {

class CellImageJob {
public:
    // Longer side of the display copy, in pixels.
    static constexpr int ThumbnailSide = 512;

    // Where jobs run: the thread pool unless a context sets its own (tests run them by hand).
    using Runner = std::function<void(std::function<void()> work)>;
    static void SetRunner(Runner runner);

    // What a cell draws: the image of `thumbnailFile`; when that is empty, missing or cannot
    // be decoded, a copy made from `sourceFile` (a painting; an outline, which must then hold
    // line art (OutlineCheck); or a vector picture, rendered anti-aliased on transparency).
    // Only the copy is kept; MadeFromSource tells which way it came. A thumbnail file is read
    // at once on the calling thread (the job is then done); making one from the full image
    // runs where jobs run.
    enum class Source { Painting, Outline, VectorOutline };
    static std::shared_ptr<CellImageJob> StartThumbnail(std::string thumbnailFile, std::string sourceFile,
                                                        Source source);

    bool IsDone() const { return done.load(std::memory_order_acquire); }
    bool Succeeded() const { return IsDone() && error.empty(); }
    const std::string& Error() const { return error; }
    const std::string& File() const { return file; }

    // Main thread, once done and succeeded: the copy (top-down, straight alpha).
    const QImage& Thumbnail() const { return thumbnail; }
    bool MadeFromSource() const { return madeFromSource; }

private:
    explicit CellImageJob(std::string fileName) : file(std::move(fileName)) {}
    // Reads `thumbnailFile` into the thumbnail; false when it is missing, larger than a
    // thumbnail file can be or cannot be decoded.
    bool ReadThumbnailFile();
    // Makes the thumbnail from the full image of `file`.
    void MakeFromSource();
    void RenderVector();
    // The image of `path`, decoded; false with `error` set when it cannot be.
    bool Decode(const std::string& path, DecodedImage& image);

    static constexpr qint64 MaxThumbnailFileBytes = qint64(4) << 20;

    Source source = Source::Painting;
    std::string file;
    std::string thumbnailFile;
    bool madeFromSource = false;
    QImage thumbnail;
    std::string error;
    std::atomic<bool> done{false};
};
static_assert(CellImageJob::ThumbnailSide == Thumbnail::Side, "cells draw the thumbnails as they are");

} // namespace tintora
