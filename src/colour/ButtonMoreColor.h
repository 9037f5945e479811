#pragma once
// ButtonMoreColor: the face of the painting screen's more-colour button — the name of the
// palette the strip shows and a preview of its first swatches. It follows the strip: every
// ColorEvents::OnScrollColorChanged shows the palette of the page reached (nothing changes
// when the strip has no such page); until the strip reports a page, the first activation
// shows page 0. The widget is the button itself; the screen connects
// its clicked() to open the colour page. A BaseUI component. Main thread only.

#include "colour/EventSubscription.h"
#include "colour/SwatchFace.h"
#include "engine/ui/TextLabel.h"
#include "framework/BaseUI.h"

#include <QPointer>
#include <vector>

class QAbstractButton;

namespace tintora {

class SurfaceButton;

class ButtonMoreColor : public BaseUI {
public:
    static constexpr int PreviewCount = 5;

    QPointer<TextLabel> textCurrentPackName;
    std::vector<QPointer<SwatchFace>> imgList;

    QAbstractButton& Button();
    void UpdateUI(int pageIndex);

    void Awake() override;
    void Start() override;

private:
    QPointer<SurfaceButton> button;
    EventSubscription<int> scrollSubscription;
    bool shown = false;
};

} // namespace tintora
