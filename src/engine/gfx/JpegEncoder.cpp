/*
 * Compresses rows to a JPEG in memory with libjpeg, turning the library's fatal errors into an
 * empty result and a message. Encode wraps a pixel buffer as a row source for EncodeRows, which
 * checks the sizes, owns the buffers and installs the error handler. Compress then pulls the rows
 * one by one, and an error inside the library jumps back to its start.
 */
#include "engine/gfx/JpegEncoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace tintora {

namespace {

struct ErrorJump {
    // Must stay the first member: OnError receives a pointer to it and casts that to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    // libjpeg requires that this handler does not return. The message is formatted before the
    // jump, while the library's state is still there to describe.
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Grey + alpha has no libjpeg input form: its rows are narrowed to grey one at a time.
void GreyOfGreyAlpha(const std::uint8_t* src, int width, std::uint8_t* dst) {
    for (int x = 0; x < width; ++x)
        dst[x] = src[2 * x];
}

// Nothing with a destructor lives in this frame: longjmp leaves it on an error.
bool Compress(jpeg_compress_struct& info, ErrorJump& error, int width, int height, int channels, int quality,
              const JpegEncoder::RowSource& rowAt, std::uint8_t* greyRow, unsigned char** out,
              unsigned long* outSize) {
    // Set before the first library call, since creating the compressor can already fail.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    switch (channels) {
    case 1:
    case 2:
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        break;
    case 3:
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        break;
    default:
        // The fourth byte is skipped, so alpha is dropped without blending the colour.
        info.input_components = 4;
        info.in_color_space = JCS_EXT_RGBX;
        break;
    }
    // The defaults depend on the colour space set above, and they reset the quality, so this call
    // belongs between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    // The library advances next_scanline itself, so `rowAt` is asked for rows 0, 1, 2 and so on,
    // top row first.
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* row = rowAt(static_cast<int>(info.next_scanline));
        if (channels == 2) {
            GreyOfGreyAlpha(row, width, greyRow);
            row = greyRow;
        }
        // libjpeg takes rows as writable pointers but only reads them.
        JSAMPROW rows[1] = {const_cast<JSAMPROW>(row)};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray JpegEncoder::Encode(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                               bool bottomUp, int quality, std::string* error) {
    if (!pixels) {
        if (error)
            *error = "no pixels to encode";
        return {};
    }
    return EncodeRows(
        width, height, channels, quality,
        [=](int y) { return pixels + static_cast<std::ptrdiff_t>(bottomUp ? height - 1 - y : y) * stride; },
        error);
}

QByteArray JpegEncoder::EncodeRows(int width, int height, int channels, int quality, const RowSource& rowAt,
                                   std::string* error) {
    if (!rowAt || width <= 0 || height <= 0 || channels < 1 || channels > 4) {
        if (error)
            *error = "no pixels to encode";
        return {};
    }
    // Lives here, outside the frame that longjmp abandons, so its destructor still runs after an
    // error.
    std::vector<std::uint8_t> greyRow(channels == 2 ? static_cast<std::size_t>(width) : 0);
    jpeg_compress_struct info{};
    ErrorJump jumpOnError{};
    info.err = jpeg_std_error(&jumpOnError.base);
    // Replaces the library's default handler, which would end the process.
    jumpOnError.base.error_exit = OnError;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const bool done =
        Compress(info, jumpOnError, width, height, channels, quality, rowAt, greyRow.data(), &out, &outSize);
    QByteArray bytes;
    if (done)
        bytes = QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    else if (error)
        *error = jumpOnError.message;
    std::free(out);
    return bytes;
}

} // namespace tintora
