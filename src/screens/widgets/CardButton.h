#pragma once
// CardButton: a tappable card — a Card face (rounded, soft shadow) that shrinks a little
// while pressed, as the app's buttons do. Put content on Face(); content does not take the
// mouse, so the whole card is one touch target. Drags that start on it still reach an
// enclosing scroll view (DragCapture). Use clicked() to react. Main thread only.

#include "engine/ui/FocusableButton.h"

namespace tintora {

class Card;

class CardButton : public FocusableButton {
    Q_OBJECT
public:
    explicit CardButton(QWidget* parent = nullptr);

    Card& Face() const { return *face; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    void AnimatePress(bool down);

    Card* face; // a child of this widget
};

} // namespace tintora
