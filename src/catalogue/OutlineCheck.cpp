/*
 * Offers two independent tests: FileProblem judges a file by its presence and size without reading
 * it, and HasLineArt scans decoded pixels and stops at the first line pixel.
 */
#include "catalogue/OutlineCheck.h"

#include <QFileInfo>
#include <QString>

namespace tintora {

bool OutlineCheck::HasLineArt(const std::uint8_t* rgba, int width, int height, std::size_t stride) {
    if (!rgba || width <= 0 || height <= 0)
        return false;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < width; ++x) {
            // Byte 3 of a pixel is its alpha, and colour plays no part: 127 does not count, 128
            // does.
            if (row[4 * x + 3] >= LineAlpha)
                return true;
        }
    }
    return false;
}

std::string OutlineCheck::FileProblem(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    if (path.empty() || !info.isFile())
        return "no outline file";
    // A file of exactly MaxFileBytes, 16777216 bytes, still passes.
    if (info.size() > MaxFileBytes)
        return "outline file of " + std::to_string(info.size()) + " bytes (at most " +
               std::to_string(MaxFileBytes) + ")";
    if (info.size() == 0)
        return "empty outline file";
    return {};
}

} // namespace tintora
