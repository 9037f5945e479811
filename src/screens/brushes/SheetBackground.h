#pragma once
// SheetBackground: the face of a bottom sheet — the surface colour with rounded top corners,
// flat and flush along the bottom and the sides, and a soft shadow above its top edge so it
// stands off the page. The shadow is drawn inside the widget's top `shadowUnits`. Takes
// pointer input (the sheet is not see-through to touches). Main thread only.

#include <QWidget>

namespace tintora {

class SheetBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr float shadowUnits = 18.f;

    explicit SheetBackground(QWidget* parent = nullptr, float radiusUnits = 56.f);

    // The part of the sheet nothing shows through, in its own pixels: the face below the
    // shadow, less the rounded corners (empty when the surface colour is see-through).
    QRegion OpaqueRegion() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float radius;
};

} // namespace tintora
