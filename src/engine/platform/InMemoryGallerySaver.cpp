#include "engine/platform/InMemoryGallerySaver.h"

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
    const bool grant = answer == Answer::GrantLater;
    MainThreadQueue::Post([this, grant, weak = std::weak_ptr<bool>(alive)] {
        if (!weak.expired())
            permitted = grant;
    });
    return PermissionRequest::Pending;
}

void InMemoryGallerySaver::SaveImage(const QByteArray& bytes, const std::string& album,
                                     const std::string& fileName, SaveCallback onDone) {
    saved.push_back({album, fileName, bytes});
    MainThreadQueue::Post([onDone = std::move(onDone), fileName] {
        if (onDone)
            onDone({true, fileName});
    });
}

} // namespace tintora
