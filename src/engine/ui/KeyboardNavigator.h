#pragma once
// KeyboardNavigator: keyboard use of everything under one root widget (the UI canvas).
// Tab and Shift+Tab move focus through the controls of the current scope (the top screen or
// popup, set by the menu manager) in reading order, by where they stand: rows top to bottom,
// each left to right. The arrow keys move among the focused control's siblings (a grid's
// cells, a strip's swatches) to the nearest one in that direction. The focus ring is shown
// only once the keyboard has moved focus and hidden again at the next pointer press, the way
// desktops show focus, so pointer use looks as it always did. Main thread only.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tintora {

class FocusRing;

class KeyboardNavigator : public QObject {
    Q_OBJECT
public:
    explicit KeyboardNavigator(QWidget& root);

    // The widget Tab stays inside; the root when unset or gone.
    void SetScope(QWidget* scope);
    QWidget& Scope() const;

    // Whether keyboard navigation has started (and no pointer press came since): the ring shows.
    bool KeyboardMode() const { return keyboardMode; }
    // The controls of `scope` Tab reaches, in reading order: focusable by Tab, shown, enabled
    // and not wholly clipped away.
    static std::vector<QWidget*> ReadingOrder(QWidget& scope);
    // `widgets` (of one window) sorted into reading order.
    static std::vector<QWidget*> InReadingOrder(const QList<QWidget*>& widgets);
    // Focuses the scope's first control in reading order; false when it has none.
    bool FocusFirst();
    // Focuses `widget` as Tab would (the ring follows in keyboard mode).
    void Focus(QWidget* widget);
    // One Tab (+1) or Shift+Tab (-1) step; false when the scope has no control.
    bool Step(int direction);
    const FocusRing& Ring() const { return *ring; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Inside(const QObject* object) const;
    bool OnKey(QKeyEvent& key);
    bool MoveByArrow(int key);
    void UpdateRing();

    QWidget& root;
    QPointer<QWidget> scope;
    FocusRing* ring; // a child of the root
    bool keyboardMode = false;
};

} // namespace tintora
