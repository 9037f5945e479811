#pragma once
// DamagedPaintingPopup ("DamagedPaintingPopup"): tells the user that a saved painting could
// not be read, that the picture therefore opens blank, and under which name the damaged file
// was kept (the artwork store renamed it aside, so nothing is written over it). One button
// closes it, as does the back key. A fading popup on the popup layer.
//
// RegisterTemplate also makes the popup follow the artwork store's OnPaintingSetAside for the
// rest of the context: every painting set aside shows it. Main thread only.

#include "catalogue/SetAsidePainting.h"
#include "framework/BaseFadeMenu.h"

#include <QPointer>

class QAbstractButton;

namespace tintora {

class TextLabel;

class DamagedPaintingPopup : public BaseFadeMenu {
public:
    static constexpr const char* Identifier = "DamagedPaintingPopup";
    static void RegisterTemplate();

    QPointer<QAbstractButton> buttonOk;
    QPointer<TextLabel> textBody;
    // The name the damaged file was kept under.
    QPointer<TextLabel> textFile;

    // The first parameter is the SetAsidePainting to tell about.
    void Init(const UIParams& initParams) override;
    void Awake() override;
    void HandleAndroidBack() override;

    // What the popup shows of `asideFile`: its name without the folder.
    static QString FileName(const std::string& asideFile);
};

} // namespace tintora
