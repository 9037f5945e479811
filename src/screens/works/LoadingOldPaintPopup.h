#pragma once
// LoadingOldPaintPopup: the popup of a picture with a saved painting ("LoadingOldPaintPopup",
// Popup layer): the painting over its outline, Continue (the open action, then the
// loading-overlay interstitial), Replay (the open action, no ad), Share, Delete (at once, no
// confirmation) and close. Init takes the picture and the open action. Share hands the
// picture as last saved, with its outline, to the share sheet as "Image.png" and leaves the
// popup open; the sheet's answer is logged. Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/Event.h"
#include "framework/BaseMenu.h"

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

namespace tintora {

class FillImage;
class RoundButton;

class LoadingOldPaintPopup : public BaseMenu {
public:
    static constexpr const char* ShareFileName = "Image.png";
    static constexpr const char* ShareSubject = "Tintoraop";
    static constexpr const char* ShareText = "Well come to Tintora!";

    QPointer<QAbstractButton> buttonClose;
    QPointer<QAbstractButton> buttonDelete;
    QPointer<QAbstractButton> buttonShare;
    QPointer<QAbstractButton> buttonReplay;
    QPointer<QAbstractButton> buttonPlay;
    QPointer<FillImage> imgPainted;
    QPointer<FillImage> imgPreview;
    QPointer<FillImage> svgPreview;
    std::shared_ptr<TextureConfigItem> textureConfigItem;
    std::function<void()> callback;

    LoadingOldPaintPopup() { _UILayer = eUILayer::Popup; }

    void Awake() override;
    void Init(const UIParams& initParams) override;

    void OnClose();
    void OnPlay();
    void OnReplay();
    void OnShare();
    void DeleteTexture();
    void OnDelete();

    // Where the shared image is written: "<data folder>/Share/Image.png" (the system's
    // temporary folder without a data folder).
    static std::string SharePath();

};

} // namespace tintora
