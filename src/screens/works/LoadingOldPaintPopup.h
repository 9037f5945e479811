#pragma once
// LoadingOldPaintPopup: the popup of a picture with a saved painting ("LoadingOldPaintPopup",
// Popup layer): the painting over its outline, Continue (the open action, then the
// loading-overlay interstitial), Replay (the open action, no ad), Share, Delete and close.
// Init takes the picture and the open action. Delete asks first (DeletePaintingPopup); only
// a confirmed delete removes the painting and closes this popup. Share hands the picture as
// last saved, with its outline, to the share sheet (PictureShare) and leaves the popup open.
// Time-lapse, above the others and only for a painting with a usable recording, plays it
// from a blank page (TimelapseMenu).
// Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/Event.h"
#include "framework/BaseMenu.h"

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tintora {

class FillImage;
class RoundButton;
class TextLabel;
class TimelapseButton;

class LoadingOldPaintPopup : public BaseMenu {
public:
    QPointer<QAbstractButton> buttonClose;
    QPointer<QAbstractButton> buttonDelete;
    QPointer<QAbstractButton> buttonShare;
    QPointer<QAbstractButton> buttonReplay;
    QPointer<QAbstractButton> buttonPlay;
    // Shown only when the painting has a recording that matches it (TimelapseButton).
    QPointer<TimelapseButton> buttonTimelapse;
    QPointer<TextLabel> timelapseCaption;
    QPointer<FillImage> imgPainted;
    QPointer<FillImage> imgPreview;
    QPointer<FillImage> svgPreview;
    std::shared_ptr<TextureConfigItem> textureConfigItem;
    std::function<void()> callback;
    // Delete, share and replay with their captions, in the row Time-lapse joins.
    std::vector<std::pair<QWidget*, QWidget*>> actionRow;

    LoadingOldPaintPopup() { _UILayer = eUILayer::Popup; }

    void Awake() override;
    void Init(const UIParams& initParams) override;

    void OnClose();
    void OnPlay();
    void OnReplay();
    void OnShare();
    // Plays the painting's time-lapse (TimelapseMenu).
    void OnTimelapse();
    // Removes the painting: its file, its library entry, its painted flag and textures.
    void DeleteTexture();
    // Asks to confirm, then DeleteTexture and close.
    void OnDelete();
};

} // namespace tintora
