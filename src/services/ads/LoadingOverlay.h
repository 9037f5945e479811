#pragma once
// LoadingOverlay: the full-screen "Loading ad" overlay that SplashAds shows before a
// transition interstitial; it dims the screen and turns a ring while up. It takes no touch:
// a tap made while it is up reaches the screen below, since the ad it announces may still
// not come. For that it sits on the canvas above the whole UI root rather than in the top
// layer (whose input area covers its visible children), and so also above a full-screen ad:
// SplashAds hides it once the ad is asked for. Main thread only.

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
    QWidget& Host() const override;
    void Build(QWidget& root) override;

private:
    QPointer<FillImage> ring;
    float phase = 0.f;
};

} // namespace tintora
