#pragma once
// DrawingFolder: the folder "Drawing" under the app's data folder, where each painted picture
// is one PNG file named after its picture. Picture names come from the shipped catalogue but
// also from the saved record on disk, so a name is checked before it becomes a file name: a
// name that could leave the folder (a path separator, "." or "..", and so an absolute path,
// or a NUL) never reaches the file system; it is refused with a logged error. Main thread only.

#include "catalogue/PaintingSaveError.h"

#include <cstdint>
#include <string>

namespace tintora {

struct DrawingFolder {
    static constexpr const char* Name = "Drawing";

    // "<data folder>/Drawing"; empty when the context has no data folder (nothing is stored).
    static std::string Path();

    // True when the name is a plain file name inside the folder.
    static bool IsSafeName(const std::string& textureName);

    // The painting file of a picture: the name followed by ".png". With `nameMayHaveSuffix` a
    // name already ending in ".png" gets no second suffix (saving accepts such names; reading
    // and deleting always append). Empty, with the reason logged, when the name is unsafe or
    // there is no data folder.
    static std::string FileFor(const std::string& textureName, bool nameMayHaveSuffix = false);

    // The time-lapse recording beside a painting: its painting file (as saving names it)
    // followed by ".timelapse". Empty when FileFor is.
    static std::string TimelapseFileFor(const std::string& textureName);
    // Deletes that recording (a missing one is fine; a failure is logged).
    static void RemoveTimelapse(const std::string& textureName);
    // The thumbnail of a painting file: "Drawing/Thumbnails/" and the file's own name. Empty
    // for an empty file name.
    static std::string ThumbnailOf(const std::string& paintingFile);

    // Why a painting of `bytes` bytes for the picture could not be saved (the name it is saved
    // under, as FileFor with the suffix allowed), found by looking at the name and the folder
    // as they are now: the first of unsafe name, no data folder, name too long, a file where a
    // folder must be, a read-only folder, too little free space; WriteFailed when none applies.
    // Called after a failed write; reads only.
    static PaintingSaveError WhyNotSaved(const std::string& textureName, std::int64_t bytes);
};

} // namespace tintora
