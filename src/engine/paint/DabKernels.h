#pragma once
// DabKernels: the per-span loops of DabRasterizer — coverage of the round shape, the mask
// multiply, and the blends. Spans are at most one tile row; `d` and `s` are premultiplied
// RGBA8 rows that may be the same row (in place) or different (the tile is being copied
// into a fresh buffer). Coverage bytes are 0..255. SSE2 where it pays, scalar otherwise;
// both give the same bytes.

#include <cstdint>

namespace tintora::dabkernels {

// Round shape: coverage(r) = clamp((1 - r) * slope, 0, 1) * strength, r = sqrt(u^2 + v^2)
// with u, v stepping by (du, dv) per pixel. strength is 0..255.
void RoundCoverage(std::uint8_t* k, int n, float u, float v, float du, float dv, float slope, float strength);

// Shape texture: k[i] = bilinear alpha of `alpha` (one byte every `bpp`, `width` x `height`
// texels, clamped at the edges) at texel coordinates (s, t) — texel centres at integers —
// stepping by (ds, dt) per pixel, times strength / 255.
void ShapeCoverage(std::uint8_t* k, int n, const std::uint8_t* alpha, int width, int height, int bpp, float s,
                   float t, float ds, float dt, std::uint32_t strength);

// k[i] = k[i] * m[i * stride] / 255.
void MultiplyCoverage(std::uint8_t* k, const std::uint8_t* m, int stride, int n);

// Source-over of one premultiplied colour.
void BlendNormalConstant(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, int n,
                         const std::uint8_t colour[4]);
// Source-over of a premultiplied colour per pixel.
void BlendNormalPerPixel(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k,
                         const std::uint8_t* colours, int n);
// Separable multiply over source-over (premultiplied); colStep 0 = one colour, 4 = per pixel.
void BlendMultiply(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, const std::uint8_t* colours,
                   int colStep, int n);
void BlendErase(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, int n);
// d = lerp(s, colours, k): the smudge's mix with the dragged paint.
void BlendMix(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, const std::uint8_t* colours,
              int n);

// A stroke's wet layer (StrokeBuildUp): acc[i] += (65535 - acc[i]) x k[i] / 255 x alpha16 /
// 65535, then d = the straight colour at acc over base (source-over, or BlendMultiply's
// multiply with `multiply`), rounded once. k = 0 leaves d = s.
void BlendBuildUp(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, std::uint16_t* acc,
                  const std::uint8_t* base, int n, const std::uint8_t straight[4], std::uint32_t alpha16,
                  bool multiply);

// RGBA bytes to 0xAARRGGBB words (a display image's pixels).
void RgbaToArgb32(std::uint32_t* dst, const std::uint8_t* src, int n);

} // namespace tintora::dabkernels
