/*
 * Chains decoding, outline making and writing; either failure ends with one message on `err` and
 * exit code 1.
 */
#include "import/ImportCommand.h"

#include "engine/core/FileUtil.h"
#include "import/PictureDecoder.h"
#include "import/PictureImporter.h"

#include <QString>

#include <ostream>

namespace tintora {

int RunImportCommand(const std::string& file, const ImportOptions& options, const std::string& output,
                     std::ostream& out, std::ostream& err) {
    const DecodedPicture decoded = PictureDecoder::DecodeFile(QString::fromStdString(file));
    if (!decoded.Ok()) {
        err << "tintora: " << file << ": " << ImportErrorText(decoded.error) << "\n";
        return 1;
    }
    const ImportedOutline made = PictureImporter(decoded).Import(options);
    const OutlineRaster& outline = made.outline;
    std::string error;
    // Written before anything is printed, so a failed write leaves `out` untouched.
    if (!FileUtil::WriteFileAtomically(output, outline.EncodePng(), &error)) {
        err << "tintora: cannot write " << output << ": " << error << "\n";
        return 1;
    }
    out << output << ": " << ImportKindName(made.kind) << ", " << outline.width << "x" << outline.height;
    // Line art has no region count, so its line stops at the size, as in "a.png: lineart,
    // 2048x1448".
    if (made.kind == ImportKind::Photo)
        out << ", " << made.regions << " regions";
    out << "\n";
    return 0;
}

} // namespace tintora
