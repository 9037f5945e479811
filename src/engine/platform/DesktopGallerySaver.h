#pragma once
// DesktopGallerySaver: the desktop's picture gallery is a folder (the user's Pictures unless
// the app was pointed elsewhere); an album is a sub-folder of it. Writing is "permitted"
// when the album folder exists and is writable, or could be made inside a writable folder;
// the permission request makes the album folder, and always completes at once. Images are
// written crash-safe and never over an existing file: a name already taken becomes
// "name (2).jpg", "name (3).jpg", ... (ExclusiveFile). The result — the path written, or the
// reason it was not — is delivered through MainThreadQueue. Failures are logged. Main
// thread only.

#include "engine/platform/IGallerySaver.h"

namespace tintora {

class DesktopGallerySaver final : public IGallerySaver {
public:
    // `galleryFolder` empty: nothing can be written. `album` is the app's album, the one the
    // permission checks and makes.
    DesktopGallerySaver(std::string galleryFolder, std::string album);

    bool CanWriteImages() const override;
    std::string WhyNotWritable() const override;
    PermissionRequest RequestPermission() override;
    void SaveImage(const QByteArray& bytes, const std::string& album, const std::string& fileName,
                   SaveCallback onDone) override;

private:
    std::string AlbumFolder(const std::string& album) const;

    std::string folder;
    std::string checkedAlbum;
};

} // namespace tintora
