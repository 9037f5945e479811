#pragma once
// UICanvas: the portrait layout canvas. Its children are laid out in layout units with y
// up: the reference canvas is 1080 x 1920 units, shown at the largest scale at which the
// whole reference fits the widget. The canvas then extends along the other axis, so a
// taller phone gets more height and a tablet or landscape window more width, never a
// cropped or letterboxed layout: screens anchored to the edges follow, fixed-size content
// keeps its proportions.
//
// The canvas also hands key presses that reach it (the Escape back key among them) to the
// current context's engine input, and owns the keyboard navigation of everything on it
// (KeyboardNavigator: Tab order, arrow keys, the focus ring) and the
// screen reader's status line (Announcer). Main thread only.

#include "engine/core/Math.h"
#include "engine/gfx/Color.h"

#include <QWidget>

namespace tintora {

class Announcer;
class KeyboardNavigator;

class UICanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr float ReferenceWidth = 1080.f;
    static constexpr float ReferenceHeight = 1920.f;

    explicit UICanvas(QWidget* parent = nullptr);

    // Pixels per layout unit.
    float ScaleFactor() const;
    // The canvas size in layout units (at least the reference along one axis).
    Vec2 SizeInUnits() const;
    // Canvas layout units (y up from the bottom-left) to widget pixels and back.
    QPointF UnitsToPixels(Vec2 units) const;
    Vec2 PixelsToUnits(QPointF pixels) const;

    void SetBackgroundColor(const Color& value);

    KeyboardNavigator& Navigator() const { return *navigator; }
    // What a screen reader is told of things only seen.
    tintora::Announcer& Announcer() const { return *announcer; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ForwardKey(QKeyEvent* event);

    Color background{0.973f, 0.969f, 0.984f, 1.f};
    KeyboardNavigator* navigator;  // a child
    tintora::Announcer* announcer; // a child
};

} // namespace tintora
