#pragma once
// TopLayerPanel: the base of the ad system's own on-screen parts (test ads, the banner and
// medium-rectangle spaces, the loading overlay). They live on the UI's "Top" layer, above
// every screen and popup, outside the menu stack. The widget is made the first time the
// component becomes active (so building the scene object touches no UI), then shown and
// hidden with it like any BaseUI. While the app shuts down no panel is built or shown.
// Main thread only.

#include "engine/ui/AnchoredRect.h"
#include "framework/BaseUI.h"

namespace tintora {

class TopLayerPanel : public BaseUI {
protected:
    void OnEnable() override;
    // Where the panel sits on its host.
    virtual AnchoredRect Placement() const = 0;
    // The widget the panel is built in: the UI's top layer, unless a panel needs to be above
    // the whole UI root.
    virtual QWidget& Host() const;
    // Builds the panel's content inside `root` (once).
    virtual void Build(QWidget& root) = 0;
};

} // namespace tintora
