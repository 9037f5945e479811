#pragma once
// ExclusiveFile: writes a new file under a name that is free, never over a file that is
// already there — not even one another program made a moment before. The content is first
// written crash-safe to a hidden temporary file in the same folder, then moved to its name
// by a rename that refuses to replace (or, on a file system without that, a hard link), so
// the name shows either nothing or the whole file. When the name is taken the next one is
// tried: "name (2).ext", "name (3).ext", and so on.

#include <QByteArray>
#include <string>

namespace tintora {

struct ExclusiveFile {
    enum class Move { Done, NameTaken, Failed };

    // `name` for n <= 1, else "stem (n).ext" ("a.jpg" -> "a (2).jpg"; "a" -> "a (2)").
    static std::string Numbered(const std::string& name, int n);

    // Moves `from` to `to` (in one file system) unless `to` exists; on Failed the reason
    // is put in *error when given and `from` stays.
    static Move MoveIfFree(const std::string& from, const std::string& to, std::string* error = nullptr);

    // Writes `content` as a new file in `folder` (made when missing) under the first free
    // name of `name`, Numbered(name, 2), ... On success *path (when given) is where it went;
    // on failure nothing is left behind and *error (when given) says why.
    static bool WriteNew(const std::string& folder, const std::string& name, const QByteArray& content,
                         std::string* path = nullptr, std::string* error = nullptr);
};

} // namespace tintora
