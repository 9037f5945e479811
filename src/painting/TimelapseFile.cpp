/*
 * Stores a recording next to its painting and ties the two together through a hash of the painting
 * file's bytes. Write hashes the painting as it is on disk and passes that to the codec; Read
 * decodes the recording, hashes the painting again and compares.
 */
#include "painting/TimelapseFile.h"

#include "catalogue/DrawingFolder.h"
#include "engine/core/FileUtil.h"
#include "painting/TimelapseCodec.h"

#include <QCryptographicHash>

namespace tintora {

QByteArray TimelapseFile::PaintingHash(const QByteArray& paintingFile) {
    return QCryptographicHash::hash(paintingFile, QCryptographicHash::Sha1);
}

// Save the painting first: its file is read back here, so a later save with different bytes makes
// this recording a Mismatch.
bool TimelapseFile::Write(const std::string& textureName, const TimelapseRecording& recording,
                          std::string* error) {
    const std::string file = DrawingFolder::TimelapseFileFor(textureName);
    const std::string painting = DrawingFolder::FileFor(textureName, true);
    QByteArray png;
    if (file.empty() || !FileUtil::ReadFile(painting, png, error))
        return false;
    return FileUtil::WriteFileAtomically(file, TimelapseCodec::Encode(recording, PaintingHash(png)), error);
}

TimelapseStatus TimelapseFile::Read(const std::string& textureName, TimelapseRecording& recording) {
    const std::string file = DrawingFolder::TimelapseFileFor(textureName);
    const std::string painting = DrawingFolder::FileFor(textureName, true);
    QByteArray png;
    // The painting is looked at first, so without one the answer is NoPainting even if a recording
    // file exists.
    if (file.empty() || !FileUtil::Exists(painting) || !FileUtil::ReadFile(painting, png))
        return TimelapseStatus::NoPainting;
    if (!FileUtil::Exists(file))
        return TimelapseStatus::Missing;
    QByteArray bytes;
    if (!FileUtil::ReadFile(file, bytes))
        return TimelapseStatus::Damaged;
    // Decoded into a local, so the caller's recording changes only when the status is Usable.
    TimelapseRecording read;
    QByteArray hash;
    switch (TimelapseCodec::Decode(bytes, read, hash)) {
    case TimelapseDecodeError::Damaged:
        return TimelapseStatus::Damaged;
    case TimelapseDecodeError::UnknownVersion:
        return TimelapseStatus::UnknownVersion;
    case TimelapseDecodeError::None:
        break;
    }
    if (hash != PaintingHash(png))
        return TimelapseStatus::Mismatch;
    recording = std::move(read);
    return TimelapseStatus::Usable;
}

const char* TimelapseFile::Describe(TimelapseStatus status) {
    // Without a default case, compilers can warn when a new status has no words here.
    switch (status) {
    case TimelapseStatus::Usable:
        return "usable";
    case TimelapseStatus::NoPainting:
        return "there is no saved painting";
    case TimelapseStatus::Missing:
        return "no recording";
    case TimelapseStatus::Damaged:
        return "the recording is damaged";
    case TimelapseStatus::UnknownVersion:
        return "the recording has a format this version does not know";
    case TimelapseStatus::Mismatch:
        return "the recording is of another state of the painting";
    }
    return "unknown";
}

} // namespace tintora
