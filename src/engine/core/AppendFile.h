#pragma once
// AppendFile: a file that only grows, one record at a time (a log). Each Append writes the
// whole record or nothing: a write the disk refuses half-way is cut back off, so the file
// keeps exactly what it held before. The file is opened at the first append (creating its
// folder) and kept open; Close lets it be renamed and opens it afresh at the next append.
// Appends are not synced: a record lost to a power cut costs less than a sync per line.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace tintora {

class AppendFile {
public:
    explicit AppendFile(std::string path);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Opens the file when it is not open; false with the reason when it cannot be.
    bool Open(std::string* error = nullptr);
    // False with the reason (the system's words) when the record was not written whole.
    bool Append(std::string_view record, std::string* error = nullptr);
    void Close();
    // The file's size in bytes, 0 when it does not exist.
    std::int64_t Size() const;
    const std::string& Path() const { return path; }

private:
    std::string path;
    int fd = -1;
};

} // namespace tintora
