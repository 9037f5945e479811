#pragma once
// The buttons shown inside `root` that a click at their centre does not reach, because a
// widget made later lies over them; each named with what covers it. Screens build by
// stacking widgets, so a page or panel added after a button silently takes its clicks.
// Not counted: a button whose centre is clipped away (scrolled out of its list), and one
// covered by another button (a swatch on a palette row is a click target of its own).

#include <QAbstractButton>
#include <QWidget>
#include <string>
#include <vector>

namespace tintora::test {

inline std::vector<std::string> UnreachableButtons(QWidget& root) {
    std::vector<std::string> out;
    for (auto* button : root.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&root) || button->width() == 0 || button->height() == 0)
            continue;
        const QPoint centre = button->mapTo(&root, button->rect().center());
        // What the button's ancestors leave of it (a list's viewport clips its rows).
        QRect shown = root.rect();
        for (QWidget* w = button; w && w != &root; w = w->parentWidget())
            shown &= QRect(w->mapTo(&root, QPoint(0, 0)), w->size());
        if (!shown.contains(centre))
            continue;
        QWidget* hit = root.childAt(centre);
        if (hit == button || button->isAncestorOf(hit))
            continue;
        bool byButton = false;
        for (QWidget* w = hit; w && w != &root && !byButton; w = w->parentWidget())
            byButton = qobject_cast<QAbstractButton*>(w) != nullptr;
        if (!byButton)
            out.push_back(button->objectName().toStdString() + " (" + button->metaObject()->className() +
                          ") under " + (hit ? hit->metaObject()->className() : std::string("nothing")));
    }
    return out;
}

} // namespace tintora::test
