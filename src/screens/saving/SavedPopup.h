#pragma once
// SavedPopup ("SavedPopup"): shown after the painting screen's done button saved the
// painting. It shows the finished picture (the painting with its outline over it) and
// offers: done (home screen), share, publish (save into the gallery) and close (back to
// the painting, still open underneath). Share and publish keep the popup open and can be
// repeated; each publish writes a new file "pic_<time>.jpg" into the album "Tintora" once the
// gallery permission is there, and the first publish of an install opens the rating popup.
// `savedPanel` confirms each gallery save and plays its appearance again every time.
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

class SavedPopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "SavedPopup";
    static constexpr const char* Album = "Tintora";
    static constexpr const char* ShareFileName = "Image.png";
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
    void ShowSavedPanel();
    void FitPreview();

    GalleryFileName fileNames;
    QPointer<FillImage> paper;
};

} // namespace tintora
