#pragma once
// Card: a rounded surface with a soft shadow beneath, the container of grouped content
// (a picture cell, a settings group, a popup's body). Its children are placed inside it in
// layout units like anywhere else; the shadow is drawn within its margin. Main thread only.

#include "engine/gfx/Color.h"

#include <QWidget>

namespace tintora {

class Card : public QWidget {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr);

    void SetColor(const Color& value);
    // Corner radius in layout units.
    void SetRadius(float units);
    void SetShadow(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color color;
    float radius;
    bool shadow = true;
};

} // namespace tintora
