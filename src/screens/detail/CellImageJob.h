#pragma once
// CellImageJob: one image file read and decoded away from the main thread for a picture
// cell, the way a game engine's asynchronous resource load works: Start hands the read, the
// decode (ImageCodec, thread-safe) and a small display copy to the thread pool and returns
// at once; the cell's routine waits until IsDone, then takes the results on the main thread.
// The job owns only plain pixel buffers until then, so an abandoned job (its cell was
// recycled mid-load) simply finishes and is freed. Done, Succeeded and the results are read
// on the main thread only.

#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/Thumbnail.h"

#include <QImage>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tintora {

class CellImageJob {
public:
    // Longer side of the display copy, in pixels.
    static constexpr int ThumbnailSide = 512;

    // Where jobs run: the thread pool unless a context sets its own (tests run them by hand).
    using Runner = std::function<void(std::function<void()> work)>;
    static void SetRunner(Runner runner);

    // Reads and decodes an image file.
    static std::shared_ptr<CellImageJob> Start(std::string file);
    // The same for a picture's outline, which also fails when it holds no line art
    // (OutlineCheck).
    static std::shared_ptr<CellImageJob> StartOutline(std::string file);
    // Renders a vector picture (an SVG file) into a `size` image, anti-aliased when asked:
    // the preview a cell shows, made the way TextureManager::BuildTexture makes it. Fails
    // when the file is no SVG, has no size or draws no line art.
    static std::shared_ptr<CellImageJob> StartVectorPreview(std::string file, QSize size, bool antialias);
    // What a cell draws, at most Thumbnail::Side a side: the image of `thumbnailFile`; when
    // that is empty, missing or cannot be decoded, a copy made from `sourceFile` (a painting,
    // an outline, which must then hold line art, or a vector picture, rendered anti-aliased).
    // Only the thumbnail is kept (TakeTexture gives none); MadeFromSource tells which way.
    // A thumbnail file is read at once on the calling thread (the job is then done); making
    // one from the full image runs where jobs run.
    enum class Source { Painting, Outline, VectorOutline };
    static std::shared_ptr<CellImageJob> StartThumbnail(std::string thumbnailFile, std::string sourceFile,
                                                        Source source);
    // Runs the whole job on the calling thread (tests and benchmarks of the plain path).
    static std::shared_ptr<CellImageJob> RunNow(std::string file);

    bool IsDone() const { return done.load(std::memory_order_acquire); }
    bool Succeeded() const { return IsDone() && error.empty(); }
    const std::string& Error() const { return error; }
    const std::string& File() const { return file; }

    // Main thread, once done and succeeded: the image as a texture (bottom-up rows), and the
    // display copy (top-down, straight alpha), or empty ones.
    Ref<Texture2D> TakeTexture();
    const QImage& Thumbnail() const { return thumbnail; }
    bool MadeFromSource() const { return madeFromSource; }

private:
    explicit CellImageJob(std::string file) : file(std::move(file)) {}
    static std::shared_ptr<CellImageJob> Launch(std::shared_ptr<CellImageJob> job);
    void Run();
    void RunVector();
    void RunThumbnail();
    // Reads `thumbnailFile` into the thumbnail; false when it is missing, larger than a
    // thumbnail file can be or cannot be decoded.
    bool ReadThumbnailFile();
    static constexpr qint64 MaxThumbnailFileBytes = qint64(4) << 20;
    // The image of `path`, decoded; empty with `error` set when it cannot be.
    bool Decode(const std::string& path, DecodedImage& image);
    void Keep(const QImage& rgbaTopDown);

    QSize vectorSize;
    bool vectorAntialias = false;
    bool vector = false;
    bool lineArt = false; // fails without line art
    bool thumbnailOnly = false;
    bool madeFromSource = false;
    std::string thumbnailFile;

    std::string file;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bottomUp;
    QImage thumbnail;
    std::string error;
    std::atomic<bool> done{false};
};
static_assert(CellImageJob::ThumbnailSide == Thumbnail::Side, "cells draw the thumbnails as they are");

} // namespace tintora
