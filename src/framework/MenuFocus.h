#pragma once
// MenuFocus: where keyboard focus goes as screens and popups open and close. The top menu
// is the keyboard's scope (Tab stays inside it); an opening one takes focus on its first
// control in reading order, once it is built, when the keyboard is in use, and remembers the
// control that had it below; closing gives that control its focus back. With the pointer in
// use nothing visible changes, but focus leaves a covered screen so that Space cannot press
// a button hidden under a popup. Held by the menu manager's state. Main thread only.

#include <QPointer>
#include <QWidget>
#include <map>

namespace tintora {

class UICanvas;

class MenuFocus {
public:
    // `menu`'s widget has come on top.
    void Opened(UICanvas& canvas, QWidget& menu);
    // A menu closed; `nowTop` is the top one's widget after it (null: none).
    void Closed(UICanvas& canvas, QWidget* nowTop);

private:
    // Per menu widget, the control that had focus when another menu covered it.
    std::map<const QWidget*, QPointer<QWidget>> returnTo;
};

} // namespace tintora
