#pragma once
// AdsCountdown: the countdown badge of the timed interstitial, for the painting screen to
// host (add it to an object under the screen's object). It appears when the countdown
// phase begins, shows the whole seconds left and a ring that fills from empty to full, and
// hides when the phase ends; tapping it opens the timed popup at once. Main thread only.

#include "engine/core/Event.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/BaseUI.h"

#include "engine/ui/TextLabel.h"

#include <QPointer>
#include <QPushButton>

namespace tintora {

class FillImage;

class AdsCountdown : public BaseUI {
public:
    // Where the badge sits in its parent (top right by default).
    static AnchoredRect DefaultPlacement();

    QPointer<TextLabel> text;
    QPointer<QPushButton> container;
    QPointer<FillImage> imgFillAmount;

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void OnShow();
    void OnClose();
    void OnTick(float progress, float remaining);

    Event<>::Token showToken = 0;
    Event<>::Token closeToken = 0;
    Event<>::Token tickToken = 0;
};

} // namespace tintora
