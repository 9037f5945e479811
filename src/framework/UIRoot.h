#pragma once
// UIRoot: the widget that holds the screen stack: four layer containers, its first four
// children in layer order, named "Background", "Menu", "Popup" and "Top", each stretched
// over the whole root. A layer takes touches only where one of its screens is, so a
// small badge on the top layer does not block the screen below. Main thread only.

#include "framework/eUILayer.h"

#include <QWidget>
#include <array>

namespace tintora {

class UIRoot : public QWidget {
    Q_OBJECT
public:
    explicit UIRoot(QWidget* parent = nullptr);

    QWidget* Layer(eUILayer layer) const;

private:
    std::array<QWidget*, UILayerCount> layers{}; // children of this widget
};

} // namespace tintora
