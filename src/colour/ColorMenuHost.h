#pragma once
// ColorMenuHost: the calls the colour system makes into the painting screen that hosts it
// (the strip, the colour page and the bar picker call back into the screen when a colour
// is chosen). The painting screen implements it and registers itself once; until one is
// registered, or after it is gone, the calls are skipped. One host per app context, held
// weakly. Main thread only.

#include "base/ColorPack.h"
#include "engine/gfx/Color.h"

#include <memory>

namespace tintora {

class ColorItem;
class ColorPageColorItem;

class ColorMenuHost {
public:
    virtual ~ColorMenuHost() = default;

    // A strip swatch was tapped; the swatch saves the selection afterwards.
    virtual void OnSelectColor(ColorItem& item) = 0;
    // A colour-page swatch was tapped.
    virtual void OnSelectColor(ColorPageColorItem& item) = 0;
    // Show `colorPack` in the strip and close the colour page.
    virtual void FocusColorPack(const std::shared_ptr<ColorPack>& colorPack, bool isRefresh) = 0;
    // Re-base the screen's lightness slider on `color` without moving its handle.
    virtual void UpdateGradientGenerator(const Color& color) = 0;
    // The brush colour changed outside the strip.
    virtual void OnColorChanged(const Color& color, bool updateMainColor) = 0;

    static void Register(const std::shared_ptr<ColorMenuHost>& host);
    // The registered host, or empty.
    static std::shared_ptr<ColorMenuHost> Current();
    // Registers a component that implements the interface.
    template <class T> static void Register(const Ref<T>& component) {
        Register(std::static_pointer_cast<ColorMenuHost>(component.Shared()));
    }
};

} // namespace tintora
