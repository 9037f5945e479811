#pragma once
// TimelapseCanvas: the frames of a time-lapse at the video's size — the paint over white
// paper with the outline raster's lines drawn over it in black, the picture fitted to the
// frame (FrameSize). Update brings the paint up to date with a layer, resampling only the
// part that changed since the last call (the layer's dirty rectangle), so a frame costs
// what its strokes changed. A wipe shows a growing disc of the current frame over the one
// held before it. Frames are RGBA8, top row first, Width() * 4 bytes a row. Plain buffers;
// the thread of the layer's context.

#include "engine/gfx/Texture2D.h"
#include "engine/paint/PaintableTexture.h"

#include <cstdint>
#include <vector>

namespace tintora {

class TimelapseCanvas {
public:
    static constexpr int LongSide = 1080;
    // The frame size for a picture of `width` x `height`: LongSide on the longer side, the
    // picture's aspect, both even (what yuv420p needs).
    static void FrameSize(int width, int height, int& frameWidth, int& frameHeight);

    // `outline`: an 8-bit alpha raster (or RGBA, its alpha read), rows bottom-up; may be empty.
    TimelapseCanvas(int layerWidth, int layerHeight, const Texture2D* outline);

    int Width() const { return width; }
    int Height() const { return height; }

    void Update(const PaintableTexture& layer);
    // Forgets what it saw: the next Update redraws the whole layer.
    void Reset() { seenVersion = 0; }
    const std::vector<std::uint8_t>& Frame() const { return frame; }

    // Keeps the frame as it is now, as the start of a wipe.
    void HoldFrame();
    // The held frame with a disc of the current one, centred on layer pixel (x, y), grown
    // to `progress` (0..1) of what covers the whole frame.
    const std::vector<std::uint8_t>& Wipe(double progress, double layerX, double layerY);

private:
    void Resample(const PaintableTexture& layer, RectInt layerRect);

    int layerWidth, layerHeight;
    int width = 0, height = 0;
    std::vector<std::uint8_t> lines; // outline coverage per frame pixel
    std::vector<std::uint8_t> frame, held, wiped;
    std::vector<std::uint8_t> scratch;
    // The layer columns [c0, c1) under each frame column, and rows (top-down) under each row.
    std::vector<int> columnFrom, columnTo, rowFrom, rowTo;
    std::uint64_t seenVersion = 0;
};

} // namespace tintora
