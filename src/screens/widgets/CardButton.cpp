/*
 * Splits the work in two: the button handles input and clicks, while the Card child does all the
 * drawing and is what shrinks on a press. Because the button's own rectangle never scales, the
 * touch area stays the same during the animation.
 */
#include "screens/widgets/CardButton.h"

#include "engine/ui/Card.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetTweens.h"

#include <QChildEvent>
#include <QMouseEvent>

namespace tintora {

CardButton::CardButton(QWidget* parent) : FocusableButton(parent) {
    setCursor(Qt::PointingHandCursor);
    face = new Card(this);
    face->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*face, AnchoredRect::Stretch());
}

// QAbstractButton requires this override; it is empty because the face paints the card.
void CardButton::paintEvent(QPaintEvent*) {}

void CardButton::childEvent(QChildEvent* event) {
    QAbstractButton::childEvent(event);
    // Covers widgets added directly to the button; those placed on the face are covered by the
    // face's own attribute.
    if (event->type() == QEvent::ChildAdded && event->child()->isWidgetType())
        static_cast<QWidget*>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CardButton::AnimatePress(bool down) {
    const Theme& t = Theme::Default();
    WidgetTweens::Scale(*face, down ? 0.96f : 1.f, t.pressSeconds)->SetUpdate(true);
}

void CardButton::mousePressEvent(QMouseEvent* event) {
    QAbstractButton::mousePressEvent(event);
    // The base class has decided by now whether the press counts; a right click, for example, does
    // not shrink the card.
    if (isDown())
        AnimatePress(true);
}

void CardButton::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    // Runs even when the finger is lifted outside the card, so it never stays shrunk.
    AnimatePress(false);
}

} // namespace tintora
