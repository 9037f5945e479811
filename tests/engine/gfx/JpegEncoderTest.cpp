// The JPEG writer takes grey, grey + alpha, RGB and RGBA rows in either order and writes a
// file any reader decodes to the picture (within what the codec loses); what it cannot
// encode comes back empty with the library's reason.

#include "engine/gfx/JpegEncoder.h"
#include "engine/gfx/ImageCodec.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace tintora;

namespace {
// Smooth colours (what JPEG keeps well): red rises to the right, green downwards.
std::vector<std::uint8_t> Gradient(int w, int h, int channels) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * channels;
            const auto r = static_cast<std::uint8_t>(x * 255 / (w - 1)),
                       g = static_cast<std::uint8_t>(y * 255 / (h - 1));
            p[0] = r;
            if (channels >= 3) {
                p[1] = g;
                p[2] = 128;
            }
            if (channels == 2 || channels == 4)
                p[channels - 1] = 77; // alpha, which JPEG drops
        }
    }
    return px;
}
} // namespace

TEST(JpegEncoder, EveryChannelCountAndRowOrderDecodesToThePicture) {
    const int w = 96, h = 64;
    for (int channels : {1, 2, 3, 4}) {
        for (bool bottomUp : {false, true}) {
            SCOPED_TRACE(testing::Message() << channels << " channels, bottom-up " << bottomUp);
            const std::vector<std::uint8_t> px = Gradient(w, h, channels);
            const QByteArray jpeg =
                ImageCodec::EncodeJpeg(px.data(), w, h, w * channels, channels, bottomUp, 90);
            const QImage decoded = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB888);
            ASSERT_EQ(decoded.size(), QSize(w, h));
            int worst = 0;
            for (int y = 0; y < h; ++y) {
                const int row = bottomUp ? h - 1 - y : y; // the file is top-down
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t* want = px.data() + (static_cast<std::size_t>(row) * w + x) * channels;
                    const QRgb got = decoded.pixel(x, y);
                    worst = std::max(worst, std::abs(qRed(got) - want[0]));
                    if (channels >= 3) {
                        worst = std::max(worst, std::abs(qGreen(got) - want[1]));
                        worst = std::max(worst, std::abs(qBlue(got) - want[2]));
                    }
                }
            }
            EXPECT_LE(worst, 12);
        }
    }
}

TEST(JpegEncoder, WhatTheLibraryRefusesComesBackEmptyWithItsReason) {
    std::vector<std::uint8_t> px(4 * 8, 200);
    std::string why;
    EXPECT_TRUE(JpegEncoder::Encode(px.data(), 70000, 1, 70000 * 4, 4, false, 90, &why).isEmpty())
        << "wider than JPEG's 65,500 pixels";
    EXPECT_FALSE(why.empty());
    why.clear();
    EXPECT_TRUE(JpegEncoder::Encode(nullptr, 8, 1, 32, 4, false, 90, &why).isEmpty());
    EXPECT_FALSE(why.empty());
}
