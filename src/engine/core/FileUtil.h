#pragma once
// Crash-safe file writing and setting aside of damaged files. Every file that holds user
// data is written through WriteFileAtomically: a temporary file in the same folder, written
// and synced with every call checked, then renamed over the old one and the folder synced,
// so a crash or a full disk leaves either the old or the new file, never a cut one.
//
// The temporary file is named "<name>.atomic-write-<pid>-XXXXXX": a writer killed before
// its rename leaves such a file, and RemoveLeftoverTemporaries removes exactly those (of
// processes no longer running), never any other file. The app writes on the main thread;
// the writer keeps no shared state, so the asset generators (with no app context) write
// from several threads.

#include <QByteArray>
#include <string>
#include <vector>

namespace tintora {

struct FileUtil {
    // Writes the whole content; creates missing folders. On failure returns false and puts
    // the reason in *error when given (the system's words, such as "No space left on
    // device"); the old file, if any, is untouched and no temporary file is left.
    static bool WriteFileAtomically(const std::string& path, const QByteArray& content,
                                    std::string* error = nullptr);
    // Reads the whole file; false when missing or unreadable.
    static bool ReadFile(const std::string& path, QByteArray& content, std::string* error = nullptr);
    // Renames a damaged file to "<name>.broken-<timestamp>" beside it and returns the new
    // path (empty when the rename failed).
    static std::string SetAside(const std::string& path);
    static bool Exists(const std::string& path);
    static std::string Join(const std::string& folder, const std::string& name);

    // True for a file name WriteFileAtomically uses for its temporary files.
    static bool IsTemporaryName(const std::string& fileName);
    // Removes the temporary files that writers which are no longer running left directly in
    // `folder` (not in its sub-folders); returns the paths removed. A missing folder is fine.
    static std::vector<std::string> RemoveLeftoverTemporaries(const std::string& folder);
    // True while process `pid` runs: not this process, not a thread id, not ended and
    // waiting to be reaped.
    static bool IsProcessRunning(long pid);
};

} // namespace tintora
