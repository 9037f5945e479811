#pragma once
// NewPaletteColorItem: one swatch slot of the palette editor. It shows its swatch's colour
// (an empty swatch, all channels zero, shows white), a marker while it is the chosen slot,
// and a plus mark when asked. Its clicked() is the editor's slot handler. Main thread only.

#include "base/ColorConfig.h"
#include "colour/SwatchFace.h"
#include "engine/gfx/Color.h"
#include "engine/ui/IconView.h"

#include "colour/SwatchButton.h"

#include <QPointer>
#include <memory>

namespace tintora {

class NewPaletteColorItem : public SwatchButton {
    Q_OBJECT
public:
    explicit NewPaletteColorItem(QWidget* parent);

    QPointer<SwatchFace> img;
    QPointer<QWidget> selected;
    QPointer<IconView> plus;

    const std::shared_ptr<tintora::ColorConfig>& GetColorConfig() const { return config; }

    void SetData(const std::shared_ptr<tintora::ColorConfig>& config);
    // The image only.
    void UpdateColor(const Color& color);
    // The image and the swatch's colour.
    void SetColor(const Color& color);
    void SetSelected(bool isSelected);
    bool IsSelected() const { return selected && !selected->isHidden(); }
    void SetPlus(bool isPlus);

    // The colour an empty swatch is shown with.
    static Color DisplayColor(const Color& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<tintora::ColorConfig> config;
};

} // namespace tintora
