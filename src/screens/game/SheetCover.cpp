/*
 * Collects the opaque faces of visible sheets stacked over the view, carrying each face up through
 * its parents to the root's coordinates and finally into the view's own.
 */
#include "screens/game/SheetCover.h"

#include "screens/brushes/SheetBackground.h"

#include <QWidget>

namespace tintora {

QRegion HiddenBySheets(const QWidget& view) {
    const QWidget* root = view.parentWidget();
    if (!root)
        return {};
    const QObjectList& stack = root->children(); // bottom to top
    const auto viewAt = stack.indexOf(const_cast<QWidget*>(&view));
    QRegion hidden;
    for (const SheetBackground* sheet : root->findChildren<SheetBackground*>()) {
        if (!sheet->isVisible())
            continue;
        QRegion face = sheet->OpaqueRegion();
        bool counts = true;
        for (const QWidget* w = sheet; counts && w != root; w = w->parentWidget()) {
            // Stacking is compared only for the ancestor directly under the root, since that child
            // decides what covers the view.
            counts = !w->graphicsEffect() &&
                     (w->parentWidget() != root || stack.indexOf(const_cast<QWidget*>(w)) > viewAt);
            face = face.intersected(w->rect()).translated(w->pos());
        }
        if (counts)
            hidden += face;
    }
    return hidden.translated(-view.pos());
}

} // namespace tintora
