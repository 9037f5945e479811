#pragma once
// SnapPageView: a PageView that keeps showing its current page when it is resized (a page
// view laid out before it has a size, or a window resized), after letting its owner adapt
// the page width (onResize). Main thread only.

#include "engine/ui/PageView.h"

#include <functional>

namespace tintora {

class SnapPageView : public PageView {
    Q_OBJECT
public:
    using PageView::PageView;

    // Runs first on every resize, before the current page is shown again.
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace tintora
