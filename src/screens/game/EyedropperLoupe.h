#pragma once
// EyedropperLoupe: while the eyedropper's pick is held, a magnified circle of the picture
// around the pointer, drawn over the view above the finger (below it near the top edge),
// with a ring in the colour under the pointer and a frame round the pixel it reads. It
// passes every touch through. Main thread only.

#include "engine/core/Math.h"
#include "engine/gfx/Color.h"

#include <QImage>
#include <QWidget>

namespace tintora {

class Camera;

class EyedropperLoupe : public QWidget {
public:
    // Screen pixels across the magnified area (odd, so one pixel is the middle).
    static constexpr int Samples = 25;
    // The loupe's diameter, layout units.
    static constexpr float Diameter = 300.f;

    explicit EyedropperLoupe(QWidget* view);

    // Shows the loupe for the pointer at `screen` (the view's pixels, bottom-left origin).
    void ShowAt(Camera& camera, Vec2 screen);
    // The colour in the middle of what it shows.
    Color Centre() const { return centre; }
    const QImage& Area() const { return area; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage area;
    Color centre;
};

} // namespace tintora
