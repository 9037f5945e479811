#pragma once
// SurfaceButton: a large rounded touch target drawn as a white card with a soft shadow
// (palette rows, the more-colour button). Its children draw the content; they take no
// pointer input, so the whole card is the button. Darkens a little while pressed.
// Main thread only.

#include "engine/gfx/Color.h"

#include "engine/ui/FocusableButton.h"

namespace tintora {

class SurfaceButton : public FocusableButton {
    Q_OBJECT
public:
    explicit SurfaceButton(QWidget* parent = nullptr);

    // Corner radius in layout units.
    void SetRadius(float units);
    void SetColor(const Color& value);
    void SetShadow(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float radius;
    Color color;
    bool shadow = true;
};

} // namespace tintora
