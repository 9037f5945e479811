#pragma once
// LoadingOverlay: the full-screen "Loading ad" overlay that SplashAds shows before a
// transition interstitial; it dims the screen, takes every touch, and turns a ring while up.
// Main thread only.

#include "services/ads/TopLayerPanel.h"

#include <QPointer>

namespace tintora {

class FillImage;

class LoadingOverlay : public TopLayerPanel {
public:
    // A new, inactive overlay object under `parent`.
    static Ref<GameObject> Create(const Ref<GameObject>& parent);

    void Update() override;

protected:
    AnchoredRect Placement() const override { return AnchoredRect::Stretch(); }
    void Build(QWidget& root) override;

private:
    QPointer<FillImage> ring;
    float phase = 0.f;
};

} // namespace tintora
