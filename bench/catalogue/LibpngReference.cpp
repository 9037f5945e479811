/*
 * Encodes and decodes whole PNG images in memory by giving libpng callbacks in place of a file.
 * Encoding appends libpng's output to a byte vector; decoding feeds libpng from a cursor over the
 * input. In both directions a libpng error jumps back to the setjmp branch, which frees the
 * structs and returns an empty vector or false.
 */
#include "LibpngReference.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace tintora::bench {

namespace {
struct ReadCursor {
    const std::vector<std::uint8_t>* data;
    size_t pos;
};

void WriteToVector(png_structp png, png_bytep bytes, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + length);
}

void ReadFromVector(png_structp png, png_bytep bytes, png_size_t length) {
    auto* in = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // png_error does not return, so a truncated input never reaches the copy: with 100 bytes and
    // pos at 96, a request for 8 fails as 104 > 100.
    if (in->pos + length > in->data->size())
        png_error(png, "read past the end");
    std::memcpy(bytes, in->data->data() + in->pos, length);
    in->pos += length;
}
} // namespace

std::vector<std::uint8_t> LibpngReference::EncodeRgba(const std::uint8_t* rgba, int width, int height) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, WriteToVector, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are tightly packed, so at width 2048 row 1 starts at byte 8192.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + static_cast<size_t>(y) * width * 4);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool LibpngReference::DecodeRgba(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& rgba,
                                 int& width, int& height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ReadCursor cursor{&data, 0};
    // Declared before setjmp so that it is still in scope after an error jump and the return frees
    // it.
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &cursor, ReadFromVector);
    png_read_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    // Other formats are refused, not converted, because the buffer below holds 4 bytes per pixel.
    // Width and height are already overwritten by then.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA || png_get_bit_depth(png, info) != 8)
        png_error(png, "not 8-bit RGBA");
    // Sized before the row pointers are taken, since resizing can move the bytes.
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    rows.resize(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = rgba.data() + static_cast<size_t>(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace tintora::bench
