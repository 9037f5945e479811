#pragma once
// SavedPopup ("SavedPopup"): shown after the painting screen's done button saved the
// painting. It shows the finished picture (the painting with its outline over it) and
// offers: done (home screen), share, publish (save into the gallery) and close (back to
// the painting, still open underneath). Share and publish keep the popup open and can be
// repeated; each publish writes a new file named by the local time ("Tintora 2026-12-30
// 06-45-12.jpg", GalleryFileName) into the album "Tintora" once the gallery permission is
// there, and the first publish of an install opens the rating popup. `savedPanel` confirms
// each gallery save once the saver reports it done, naming the album folder, and plays its
// appearance again every time; a save that failed shows no confirmation but a toast with
// the reason.
// The back key closes the popup, except while a menu switch runs. A BaseMenu on the popup
// layer; it works on the painting session's picture (LevelManager::textureConfigItem).
// Main thread only.

#include "framework/BaseMenu.h"
#include "screens/saving/GalleryFileName.h"

#include <QPointer>
#include <string>

class QAbstractButton;

namespace tintora {

class FillImage;
class TextLabel;

class SavedPopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "SavedPopup";
    static constexpr const char* Album = "Tintora";
    static constexpr int JpegQuality = 92;
    static void RegisterTemplate();

    QPointer<QAbstractButton> buttonDone;
    QPointer<QAbstractButton> buttonShare;
    QPointer<QAbstractButton> buttonClose;
    QPointer<QAbstractButton> buttonPublish;
    QPointer<FillImage> imgPreview;
    QPointer<FillImage> svgPreview;
    QPointer<FillImage> imgPainted;
    QPointer<QWidget> savedPanel;

    void Init(const UIParams& initParams) override;
    void HandleAndroidBack() override;

    void OnButtonDoneClick();
    void OnButtonShareClick();
    void OnButtonCloseClick();
    void OnButtonPublishClick();

    void Awake() override;

private:
    void Build();
    // Saves into the gallery when permitted; true when it did.
    bool TryPublish();
    void ShowSavedPanel(const std::string& savedPath);
    void ShowSaveFailure(const std::string& reason);
    void FitPreview();

    QPointer<FillImage> paper;
    QPointer<TextLabel> savedNote;
};

} // namespace tintora
