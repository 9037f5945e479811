/*
 * Blends two RGBA images over a solid paper colour in integer arithmetic, the paint first and the
 * outline over that result. ComposeRow does one row into the caller's four-byte pixels; Compose
 * cuts the image into bands of rows, runs ComposeRow down each band and packs the result to three
 * bytes per pixel. The bands write separate rows of one output texture, so they need no lock.
 * ComposeRow checks nothing itself, so a caller tests Composable first.
 */
#include "painting/CaptureComposite.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include <emmintrin.h>

namespace tintora {

namespace {

// x / 255 rounded, exact for x in 0 .. 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
    // Adding 128 rounds to nearest, and the two shifts replace the division: 65025 becomes 65153,
    // plus 254 is 65407, and 65407 >> 8 is 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint8_t Over(std::uint32_t top, std::uint32_t alpha, std::uint32_t below) {
    return static_cast<std::uint8_t>(Div255(top * alpha + below * (255 - alpha)));
}

// The same on eight 16-bit lanes (two pixels): top * a + below * (255 - a) <= 255 * 255
// fits a lane, and the rounding is Div255's.
inline __m128i Over16(__m128i top, __m128i below) {
    // Each pixel's alpha, in its fourth lane, is copied across its four lanes. The alpha lane gets
    // blended as well, and that result is the X byte nobody reads.
    __m128i alpha = _mm_shufflelo_epi16(top, _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(top, alpha), _mm_mullo_epi16(below, inverse));
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    // The sums reach 65407, beyond a signed lane, so the shifts must be logical; an arithmetic
    // shift would drag in the top bit.
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

void ComposeRgbx(const std::uint8_t* paint, const std::uint8_t* outline, int width, Color32 paper,
                 std::uint8_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i paper16 = _mm_setr_epi16(paper.r, paper.g, paper.b, 255, paper.r, paper.g, paper.b, 255);
    int x = 0;
    // Four pixels per step with unaligned loads, since a row may start at any address. A width of
    // 10 leaves two pixels for the scalar loop.
    for (; x + 4 <= width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paint + 4 * x));
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(outline + 4 * x));
        const __m128i low = Over16(_mm_unpacklo_epi8(o, zero), Over16(_mm_unpacklo_epi8(p, zero), paper16));
        const __m128i high = Over16(_mm_unpackhi_epi8(o, zero), Over16(_mm_unpackhi_epi8(p, zero), paper16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packus_epi16(low, high));
    }
    for (; x < width; ++x) {
        const std::uint8_t* p = paint + 4 * x;
        const std::uint8_t* o = outline + 4 * x;
        std::uint8_t* d = out + 4 * x;
        const std::uint32_t pa = p[3], oa = o[3];
        d[0] = Over(o[0], oa, Over(p[0], pa, paper.r));
        d[1] = Over(o[1], oa, Over(p[1], pa, paper.g));
        d[2] = Over(o[2], oa, Over(p[2], pa, paper.b));
        d[3] = 255;
    }
}

} // namespace

bool CaptureComposite::Composable(const Texture2D& paint, const Texture2D& outline) {
    return paint.Format() == TextureFormat::RGBA32 && outline.Format() == TextureFormat::RGBA32 &&
           paint.Width() == outline.Width() && paint.Height() == outline.Height();
}

void CaptureComposite::ComposeRow(const Texture2D& paint, const Texture2D& outline, int row, Color32 paper,
                                  std::uint8_t* out) {
    // The paint's row offset and width serve both textures, hence the equal sizes Composable
    // demands.
    const std::size_t start = static_cast<std::size_t>(row) * paint.Width() * 4;
    ComposeRgbx(paint.Data() + start, outline.Data() + start, paint.Width(), paper, out);
}

Ref<Texture2D> CaptureComposite::Compose(const Texture2D& paint, const Texture2D& outline, Color32 paper) {
    if (!Composable(paint, outline))
        return {};
    const int w = paint.Width(), h = paint.Height();
    auto rgb = Texture2D::Create(w, h, TextureFormat::RGB24);
    auto rows = [&](int y0, int y1) {
        std::vector<std::uint8_t> rgbx(static_cast<std::size_t>(w) * 4);
        for (int y = y0; y < y1; ++y) {
            ComposeRow(paint, outline, y, paper, rgbx.data());
            std::uint8_t* d = rgb->Data() + static_cast<std::size_t>(y) * w * 3;
            for (int x = 0; x < w; ++x) {
                d[3 * x] = rgbx[4 * x];
                d[3 * x + 1] = rgbx[4 * x + 1];
                d[3 * x + 2] = rgbx[4 * x + 2];
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp still gives one part.
    const int parts = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    // Rounded up so that the parts cover every row: 1281 rows in 4 parts give 321 each, and the
    // last band stops at 1281 with 318.
    const int rowsEach = (h + parts - 1) / parts;
    std::vector<std::future<void>> work;
    for (int y0 = rowsEach; y0 < h; y0 += rowsEach)
        work.push_back(std::async(std::launch::async, rows, y0, std::min(h, y0 + rowsEach)));
    rows(0, std::min(h, rowsEach)); // the first part on this thread
    // The jobs hold this function's locals by reference and write into rgb, so they must end
    // before Apply and the return.
    for (auto& job : work)
        job.get();
    rgb->Apply();
    return rgb;
}

} // namespace tintora
