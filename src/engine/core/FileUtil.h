#pragma once
// Crash-safe file writing and setting aside of damaged files. Every file that holds user
// data is written through WriteFileAtomically: a temporary file in the same folder,
// flushed, then renamed over the old one, so a crash leaves either the old or the new file.

#include <QByteArray>
#include <string>

namespace tintora {

struct FileUtil {
    // Writes the whole content; creates missing folders. On failure returns false and puts
    // the reason in *error when given; the old file, if any, is untouched.
    static bool WriteFileAtomically(const std::string& path, const QByteArray& content, std::string* error = nullptr);
    // Reads the whole file; false when missing or unreadable.
    static bool ReadFile(const std::string& path, QByteArray& content, std::string* error = nullptr);
    // Renames a damaged file to "<name>.broken-<timestamp>" beside it and returns the new
    // path (empty when the rename failed).
    static std::string SetAside(const std::string& path);
    static bool Exists(const std::string& path);
    static std::string Join(const std::string& folder, const std::string& name);
};

} // namespace tintora
