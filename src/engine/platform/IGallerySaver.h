#pragma once
// IGallerySaver: stores encoded images in the device's picture gallery, under an album.
// Writing needs a permission: CanWriteImages() checks it without asking; RequestPermission()
// asks for it and says whether the request had already completed when it returned (a
// platform that shows a dialog completes later, and the caller's decision for this request
// is then already made). SaveImage() writes the bytes as a new image named `fileName` in
// `album` — never over an image already there: a taken name gets a number, "name (2).jpg" —
// and reports once, later, on the main thread. Album and file names are plain names, never
// paths.
// Main thread only.

#include <QByteArray>
#include <functional>
#include <string>

namespace tintora {

enum class PermissionRequest { Completed, Pending };

struct GallerySaveResult {
    bool saved = false;
    // Where the image went (desktop: the file path; else its name), or why it did not, in
    // words fit to show the user (the system's reason, such as "No space left on device").
    std::string detail;
};

class IGallerySaver {
public:
    using SaveCallback = std::function<void(const GallerySaveResult&)>;
    virtual ~IGallerySaver() = default;

    virtual bool CanWriteImages() const = 0;
    // Why CanWriteImages() is false, in words fit to show the user.
    virtual std::string WhyNotWritable() const { return "permission to save pictures was refused"; }
    virtual PermissionRequest RequestPermission() = 0;
    // `onDone` may be empty.
    virtual void SaveImage(const QByteArray& bytes, const std::string& album, const std::string& fileName,
                           SaveCallback onDone) = 0;

    // A plain name: not empty, no path separator, not "." or "..".
    static bool IsPlainName(const std::string& name);
};

} // namespace tintora
