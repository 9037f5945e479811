#pragma once
// InMemoryGallerySaver: a gallery for tests. The permission and the answer to a request are
// scripted: a request granted or refused at once completes before it returns; a request
// answered later completes through MainThreadQueue (a later frame). Saved images are kept
// in order, a taken name numbered as on a desktop ("name (2).jpg"); a scripted failure
// saves nothing. The save report also arrives in a later frame. Main thread only.

#include "engine/platform/IGallerySaver.h"

#include <memory>
#include <vector>

namespace tintora {

class InMemoryGallerySaver final : public IGallerySaver {
public:
    enum class Answer { GrantNow, RefuseNow, GrantLater, RefuseLater };

    struct SavedImage {
        std::string album;
        std::string fileName;
        QByteArray bytes;
    };

    bool permitted = true;
    Answer answer = Answer::GrantNow;
    // Not empty: every save fails with this reason.
    std::string failure;

    bool CanWriteImages() const override { return permitted; }
    PermissionRequest RequestPermission() override;
    void SaveImage(const QByteArray& bytes, const std::string& album, const std::string& fileName,
                   SaveCallback onDone) override;

    int RequestCount() const { return requests; }
    const std::vector<SavedImage>& Saved() const { return saved; }

private:
    bool Contains(const std::string& album, const std::string& fileName) const;

    int requests = 0;
    std::vector<SavedImage> saved;
    // Keeps a later answer from reaching a saver that is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace tintora
