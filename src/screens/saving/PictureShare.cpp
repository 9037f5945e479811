/*
 * Saves the current painting as a PNG and passes its path to the share sheet, with TellResult as
 * the receiver of the answer. Capturing, writing and sharing run in that order, and a failure in
 * either of the first two is logged, shown in a toast and ends the share.
 */
#include "screens/saving/PictureShare.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "painting/CaptureManager.h"
#include "painting/LevelManager.h"
#include "screens/shell/ScreenServices.h"
#include "screens/widgets/Toast.h"

#include <QDir>

namespace tintora {

namespace {
void TellFailure(const std::string& reason) {
    Toast::ShowTerm("Share_Failed", QString::fromStdString(reason));
}

void TellResult(const ShareResult& result) {
    Log::Info(std::string("Share result: ") + ShareResultName(result.kind) +
              ", selected app: " + result.selectedApp);
    // Returns before the switch, so `target` is read only for a share that went through.
    if (result.kind == ShareResultKind::NotShared) {
        if (!result.error.empty())
            TellFailure(result.error);
        return;
    }
    switch (result.target) {
    case ShareTarget::Clipboard:
        Toast::ShowTerm("Share_Copied");
        break;
    case ShareTarget::Folder:
        Toast::ShowTerm("Share_FolderOpened");
        break;
    case ShareTarget::Email:
        Toast::ShowTerm("Share_EmailOpened");
        break;
    case ShareTarget::Unknown:
        // A system sheet shows its own answer.
        break;
    }
}
} // namespace

std::string PictureShare::SharePath() {
    const std::string& data = AppContext::Current().DataFolder();
    const QString folder = data.empty() ? QDir::tempPath() + "/tintora-share"
                                        : QString::fromStdString(FileUtil::Join(data, "Share"));
    QDir().mkpath(folder);
    // The name is fixed, so each share replaces the file of the one before.
    return QDir(folder).filePath(FileName).toStdString();
}

void PictureShare::ShareCurrent() {
    // Used only to name the picture in the log; it may be null.
    const auto& picture = LevelManager::I().textureConfigItem;
    const Ref<Texture2D> image = CaptureManager::I().Capture();
    if (!image) {
        Log::Error("Share: there is no saved painting of " +
                   (picture ? picture->textureName : std::string("the picture")) + " to share");
        TellFailure("the picture has not been saved yet");
        return;
    }
    const std::string path = SharePath();
    std::string error;
    const bool written = FileUtil::WriteFileAtomically(path, image->EncodeToPNG(), &error);
    // The image is no longer needed once encoded. Destroying it before the result is checked
    // covers both the failed and the successful write.
    image->Destroy();
    if (!written) {
        Log::Error("Share: cannot write " + path + ": " + error);
        TellFailure(error);
        return;
    }
    ScreenServices::ShareSheet().Share({path, Subject, Text}, TellResult);
}

} // namespace tintora
