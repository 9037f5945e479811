#pragma once
// The part of a view that opaque bottom sheets over it hide, in the view's pixels. The
// view need not draw there — none of it shows — and leaving it out of a whole-view redraw
// also spares Qt drawing the sheet and everything on it again over the view.
//
// A sheet counts while it is shown, stacked above the view (under the view's parent, in a
// later child), and drawn without an opacity effect on it or anything it hangs in; its
// face is cut to each widget it hangs in, so a sheet sliding out of its holder counts only
// for what still shows. Main thread only.

#include <QRegion>

class QWidget;

namespace tintora {

QRegion HiddenBySheets(const QWidget& view);

} // namespace tintora
