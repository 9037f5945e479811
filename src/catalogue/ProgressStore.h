#pragma once
// ProgressStore: each painting's progress (PictureProgress), kept beside it in the "Drawing"
// folder as "<picture>.progress.json", so a cell shows a picture's progress without ever
// reading its outline. The count is made when a painting is saved, off the main thread; the
// worker writes the file (WriteFile, crash-safe, any thread) and hands the result to the main
// thread (Remember). Cells ask Get, which reads a file once and keeps what it read for the
// run. Deleting a painting forgets its progress and deletes its file. Main thread except
// WriteFile and FileFor.

#include "catalogue/PictureProgress.h"
#include "engine/core/Event.h"

#include <QByteArray>
#include <optional>
#include <string>

namespace tintora {

class ProgressStore {
public:
    static constexpr const char* Suffix = ".progress.json";

    // "<Drawing>/<picture>.progress.json"; empty when the name is unsafe or there is no data
    // folder. Any thread once the data folder is known (DrawingFolder::Path is read first).
    static std::string FileFor(const std::string& drawingFolder, const std::string& textureName);

    // The progress of a picture's painting, or none when none was counted (never painted, a
    // painting from before counting, a damaged file: it is then logged and ignored).
    static std::optional<PictureProgress> Get(const std::string& textureName);

    // Keeps a count made for a save and tells the cells (Changed).
    static void Remember(const std::string& textureName, const PictureProgress& progress);

    // Forgets a deleted painting's progress and deletes its file (a missing file is fine).
    static void Forget(const std::string& textureName);

    // Writes the file, crash-safe; false with the reason in *error. Any thread.
    static bool WriteFile(const std::string& path, const PictureProgress& progress, std::string* error);

    // The file's text and back; Parse gives none for anything but a well-formed count
    // (painted <= regions, neither negative).
    static QByteArray Encode(const PictureProgress& progress);
    static std::optional<PictureProgress> Parse(const QByteArray& text);

    // Raised on the main thread with the picture's name after Remember or Forget.
    static Event<const std::string&>& Changed();
};

} // namespace tintora
