/*
 * Plays the part of a gallery and its permission dialog by the scripted `answer` and `failure`.
 * Saves are decided and stored during the call, and just the report waits for MainThreadQueue.
 * SaveImage does not look at `permitted`; asking first is up to the caller.
 */
#include "engine/platform/InMemoryGallerySaver.h"

#include "engine/core/ExclusiveFile.h"
#include "engine/platform/MainThreadQueue.h"

namespace tintora {

PermissionRequest InMemoryGallerySaver::RequestPermission() {
    ++requests;
    switch (answer) {
    case Answer::GrantNow:
        permitted = true;
        return PermissionRequest::Completed;
    case Answer::RefuseNow:
        permitted = false;
        return PermissionRequest::Completed;
    case Answer::GrantLater:
    case Answer::RefuseLater:
        break;
    }
    // Fixed at the time of the request, so a test may script the next answer while this one is
    // pending.
    const bool grant = answer == Answer::GrantLater;
    MainThreadQueue::Post([this, grant, weak = std::weak_ptr<bool>(alive)] {
        if (!weak.expired())
            permitted = grant;
    });
    return PermissionRequest::Pending;
}

bool InMemoryGallerySaver::Contains(const std::string& album, const std::string& fileName) const {
    for (const SavedImage& image : saved) {
        if (image.album == album && image.fileName == fileName)
            return true;
    }
    return false;
}

void InMemoryGallerySaver::SaveImage(const QByteArray& bytes, const std::string& album,
                                     const std::string& fileName, SaveCallback onDone) {
    GallerySaveResult result;
    if (!failure.empty()) {
        result.detail = failure;
    } else {
        std::string name = fileName;
        // Numbers from the original name, so suffixes do not pile up: with a.jpg and a (2).jpg
        // taken in this album, n = 3 gives a (3).jpg. The same name in another album is free.
        for (int n = 2; Contains(album, name); ++n)
            name = ExclusiveFile::Numbered(fileName, n);
        saved.push_back({album, name, bytes});
        result = {true, name};
    }
    MainThreadQueue::Post([onDone = std::move(onDone), result] {
        if (onDone)
            onDone(result);
    });
}

} // namespace tintora
