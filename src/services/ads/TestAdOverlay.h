#pragma once
// TestAdOverlay: a full-screen test ad of a local network, on the UI's top layer above
// everything. It is plainly marked "Test ad", names its format and network, counts down
// before its close button appears, and reports a tap on the ad and the close. Closing
// destroys its scene object. The countdown runs in unscaled frame time. While up it owns the
// input: taps land on it, and the back key does nothing until the close button shows and
// then closes the ad like the button. Main thread only.

#include "engine/platform/IAdPresenter.h"
#include "services/ads/TopLayerPanel.h"

#include "engine/ui/TextLabel.h"

#include <QPointer>
#include <QPushButton>
#include <functional>

namespace tintora {

class TestAdOverlay : public TopLayerPanel {
public:
    static Ref<TestAdOverlay> Present(const AdPresentation& ad, std::function<void()> onClicked,
                                      std::function<void()> onClosed);

    AdPresentation ad;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    // Seconds left before the close button appears.
    float closeCountdown = 0.f;

    bool CanClose() const { return closeCountdown <= 0.f; }
    // The user's actions (the buttons call these).
    void Click();
    void Close();
    // The parts tests press and look at.
    QPushButton* CloseButton() const { return closeButton; }
    QPushButton* AdButton() const { return adButton; }

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    AnchoredRect Placement() const override { return AnchoredRect::Stretch(); }
    void Build(QWidget& root) override;

private:
    void RefreshCountdown();

    QPointer<TextLabel> countdownText;
    QPointer<QPushButton> closeButton;
    QPointer<QPushButton> adButton;
};

} // namespace tintora
