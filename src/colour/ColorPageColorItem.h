#pragma once
// ColorPageColorItem: one swatch slot of a colour-page row. Shows its swatch (the texture
// tinted white, or the plain colour) and its marker exactly when the saved selection names
// its row's palette and its slot. A tap re-bases the painting screen's slider on the swatch
// colour, then lets its row select it; a tap on an empty slot (a custom palette's slot never
// filled: no colour, no texture) does nothing. Main thread only.

#include "base/ColorConfig.h"
#include "colour/SwatchFace.h"

#include "colour/SwatchButton.h"

#include <QPointer>
#include <memory>

namespace tintora {

class ColorPageItem;

class ColorPageColorItem : public SwatchButton {
    Q_OBJECT
public:
    ColorPageColorItem(QWidget* parent, int indexOnColorPack);

    QPointer<SwatchFace> preview;
    QPointer<QWidget> selected;

    ColorPageItem* GetColorPageItem() const { return row; }
    const std::shared_ptr<tintora::ColorConfig>& GetColorConfig() const { return config; }
    int IndexOnColorPack() const { return index; }

    void SetData(const std::shared_ptr<tintora::ColorConfig>& config, ColorPageItem* row);
    void RefreshMarker();
    bool IsSelected() const { return selected && !selected->isHidden(); }
    void OnTap();

private:
    int index;
    ColorPageItem* row = nullptr; // an ancestor: it outlives this swatch
    std::shared_ptr<tintora::ColorConfig> config;
};

} // namespace tintora
