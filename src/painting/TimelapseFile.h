#pragma once
// TimelapseFile: a painting's time-lapse recording on disk, beside the painting in the
// Drawing folder (DrawingFolder::TimelapseFileFor). It is written crash-safe with the hash
// of the painting file it ends in, and read back only when that hash matches the painting
// beside it now: a recording of an older painting, a damaged one or one of a version this
// build does not know is never offered. Reading never touches the painting. Main thread
// (Read also from a worker, with its own app context).

#include "painting/TimelapseRecording.h"

#include <QByteArray>
#include <string>

namespace tintora {

enum class TimelapseStatus {
    Usable,
    NoPainting,     // no painting file (or no data folder)
    Missing,        // a painting without a recording
    Damaged,        // unreadable or inconsistent
    UnknownVersion, // written by a build with another format
    Mismatch,       // made for another state of the painting
};

struct TimelapseFile {
    // The hash a recording keeps of its painting file's bytes.
    static QByteArray PaintingHash(const QByteArray& paintingFile);

    // Writes the recording of `textureName`, ending in the painting file saved now. False with
    // the reason in *error; an old recording is then left as it was.
    static bool Write(const std::string& textureName, const TimelapseRecording& recording,
                      std::string* error = nullptr);
    // Reads the recording of `textureName` into `recording` when it is Usable.
    static TimelapseStatus Read(const std::string& textureName, TimelapseRecording& recording);
    // Words for a log line.
    static const char* Describe(TimelapseStatus status);
};

} // namespace tintora
