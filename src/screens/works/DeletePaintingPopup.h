#pragma once
// DeletePaintingPopup ("DeletePaintingPopup"): asks before a painting is deleted, since a
// deleted painting cannot be brought back. Init takes the picture and the delete action;
// Delete runs the action once and closes the prompt, Keep (and the close button, and the
// back key, except while a menu switch runs) only closes it, so the picture's files stay
// untouched. A fading popup on the popup layer, over the painted-picture popup. Main thread
// only.

#include "catalogue/TextureConfigItem.h"
#include "framework/BaseFadeMenu.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAbstractButton;

namespace tintora {

class FillImage;

class DeletePaintingPopup : public BaseFadeMenu {
public:
    static constexpr const char* Identifier = "DeletePaintingPopup";
    static void RegisterTemplate();

    QPointer<QAbstractButton> buttonDelete;
    QPointer<QAbstractButton> buttonKeep;
    QPointer<QAbstractButton> buttonClose;
    QPointer<FillImage> imgPreview;
    QPointer<FillImage> svgPreview;
    QPointer<FillImage> imgPainted;
    std::function<void()> onDelete;

    void Awake() override;
    void Init(const UIParams& initParams) override;
    void HandleAndroidBack() override;

    void OnButtonDeleteClick();
    void OnButtonKeepClick();
};

} // namespace tintora
