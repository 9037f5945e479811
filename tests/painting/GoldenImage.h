#pragma once
// Stored images of brush strokes (tests/painting/golden), so that a change to a tool's look
// is a deliberate change. On a mismatch (or a missing image) the actual image is written to
// brush-golden-actual/ in the test's working folder; running with TINTORA_UPDATE_GOLDEN=1
// rewrites the stored images instead.
//
// Tolerance: every premultiplied channel within 4 of 255 and a mean difference below 0.5 of
// 255, room for rounding changes in the rasterizer but not for a different look.

#include "engine/core/FileUtil.h"
#include "engine/gfx/Texture2D.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tintora::golden {

inline std::filesystem::path Folder() {
    return std::filesystem::path(TINTORA_SOURCE_DIR) / "tests/painting/golden";
}

// The pixels, premultiplied, bottom row first.
inline std::vector<std::uint8_t> Premultiplied(const Texture2D& t) {
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(t.Width() * t.Height() * 4));
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            const Color32 c = t.GetPixel32(x, y);
            for (int v : {int(c.r), int(c.g), int(c.b)})
                out.push_back(static_cast<std::uint8_t>((v * c.a + 127) / 255));
            out.push_back(c.a);
        }
    }
    return out;
}

struct Difference {
    int maxChannel = 0;
    double mean = 0.;
};

inline Difference Compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    double sum = 0.;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int delta = std::abs(int(a[i]) - int(b[i]));
        d.maxChannel = std::max(d.maxChannel, delta);
        sum += delta;
    }
    d.mean = sum / static_cast<double>(a.size());
    return d;
}

// Compares `actual` with the stored image `name`.png (or stores it when asked to).
inline void Check(const std::string& name, const Texture2D& actual) {
    const QByteArray png = actual.EncodeToPNG();
    const std::filesystem::path stored = Folder() / (name + ".png");
    if (const char* update = std::getenv("TINTORA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(FileUtil::WriteFileAtomically(stored.string(), png));
        return;
    }
    auto saveActual = [&] {
        QDir().mkpath("brush-golden-actual");
        const std::string path = "brush-golden-actual/" + name + ".png";
        FileUtil::WriteFileAtomically(path, png);
        return std::filesystem::absolute(path).string();
    };
    QByteArray bytes;
    if (!FileUtil::ReadFile(stored.string(), bytes))
        FAIL() << "no stored image " << stored << "; actual written to " << saveActual();
    auto expected = Texture2D::Create(1, 1);
    ASSERT_TRUE(expected->LoadImage(bytes));
    ASSERT_EQ(expected->Width(), actual.Width());
    ASSERT_EQ(expected->Height(), actual.Height());
    const Difference d = Compare(Premultiplied(actual), Premultiplied(*expected));
    if (d.maxChannel > 4 || d.mean >= 0.5)
        ADD_FAILURE() << name << " differs from " << stored << " (largest channel difference " << d.maxChannel
                      << ", mean " << d.mean << "); actual written to " << saveActual();
}

} // namespace tintora::golden
