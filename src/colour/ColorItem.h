#pragma once
// ColorItem: one swatch button of a strip page. Shows its swatch (the texture tinted white,
// or the plain colour), keeps the swatch and its palette, and shows its selection marker
// exactly when the saved selection (GameData's palette id and slot) names it — re-evaluated
// on every ColorEvents::OnRefreshColorPack, hidden whenever a new swatch is set. A tap hands
// the swatch to the painting screen (ColorMenuHost::OnSelectColor), saves the selection and
// raises OnRefreshColorPack; a tap on an empty slot (a custom palette's slot never filled)
// does nothing. Main thread only.

#include "base/ColorConfig.h"
#include "base/ColorPack.h"
#include "colour/EventSubscription.h"
#include "colour/SwatchFace.h"
#include "engine/gfx/Color.h"

#include "colour/SwatchButton.h"

#include <QPointer>
#include <memory>

namespace tintora {

class ColorItem : public SwatchButton {
    Q_OBJECT
public:
    // `indexOnColorPack`: its slot, the position among the page's swatches.
    ColorItem(QWidget* parent, int indexOnColorPack);

    QPointer<SwatchFace> image;
    Color color = Color::Clear();
    QPointer<QWidget> selectedObject;
    const int indexOnColorPack;

    const std::shared_ptr<ColorConfig>& Config() const { return config; }
    const std::shared_ptr<ColorPack>& PackConfig() const { return packConfig; }

    void SetColor(const std::shared_ptr<ColorConfig>& config, const std::shared_ptr<ColorPack>& packConfig);
    void SetSelected(bool isSelected);
    bool IsSelected() const;
    // Shows the marker exactly when the saved selection names this swatch.
    void RefreshMarker();
    void OnTap();

private:
    std::shared_ptr<ColorConfig> config;
    std::shared_ptr<ColorPack> packConfig;
    EventSubscription<> refreshSubscription;
};

} // namespace tintora
