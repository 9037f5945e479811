#pragma once
// CellImageJob: one image file read and decoded away from the main thread for a picture
// cell, the way a game engine's asynchronous resource load works: Start hands the read, the
// decode (ImageCodec, thread-safe) and a small display copy to the thread pool and returns
// at once; the cell's routine waits until IsDone, then takes the results on the main thread.
// The job owns only plain pixel buffers until then, so an abandoned job (its cell was
// recycled mid-load) simply finishes and is freed. Done, Succeeded and the results are read
// on the main thread only.

#include "engine/gfx/Texture2D.h"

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

private:
    explicit CellImageJob(std::string fileName) : file(std::move(fileName)) {}
    static std::shared_ptr<CellImageJob> Launch(std::shared_ptr<CellImageJob> job);
    void Run();
    void RunVector();
    void Keep(const QImage& rgbaTopDown);

    QSize vectorSize;
    bool vectorAntialias = false;
    bool vector = false;
    bool lineArt = false; // fails without line art

    std::string file;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bottomUp;
    QImage thumbnail;
    std::string error;
    std::atomic<bool> done{false};
};

} // namespace tintora
