#include "colour/SwatchButton.h"

#include "colour/ColourName.h"

#include "colour/SelectionRing.h"
#include "colour/SwatchFace.h"

#include <QResizeEvent>
#include <algorithm>

namespace tintora {

SwatchButton::SwatchButton(QWidget* parent) : FocusableButton(parent) {
    setCursor(Qt::PointingHandCursor);
    face = new SwatchFace(this);
    ring = new SelectionRing(this);
    ring->hide();
}

QRect SwatchButton::Square() const {
    const int side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void SwatchButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The face sits inside the ring, with a white gap between them.
    const QRect square = Square();
    ring->setGeometry(square);
    const int inset = square.width() * 15 / 100;
    face->setGeometry(square.adjusted(inset, inset, -inset, -inset));
}

void SwatchButton::paintEvent(QPaintEvent*) {}

void SwatchButton::NameAfter(const Color& colour, bool pattern) {
    const ColourName name = ColourName::Of(colour, pattern);
    // Bound to the base term; the tone, if any, is translated with it on each change.
    colourName.Bind(name.base, [this, name](const QString&) { SetAccessibleText(name.Text()); });
}

} // namespace tintora
