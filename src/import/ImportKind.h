#pragma once
// ImportKind: how a picture of the user's becomes an outline. Line art (a scanned, photographed
// or downloaded colouring page, a drawing) keeps the picture's own lines; a photo is turned into
// a line drawing with a chosen number of regions.

#include <optional>
#include <string>

namespace tintora {

enum class ImportKind { LineArt, Photo };

// "lineart" or "photo", the command line's words.
inline const char* ImportKindName(ImportKind kind) {
    return kind == ImportKind::Photo ? "photo" : "lineart";
}

inline std::optional<ImportKind> ParseImportKind(const std::string& word) {
    if (word == "lineart")
        return ImportKind::LineArt;
    if (word == "photo")
        return ImportKind::Photo;
    return std::nullopt;
}

} // namespace tintora
