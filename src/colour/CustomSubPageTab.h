#pragma once
// CustomSubPageTab: one tab header of the colour page — a text button whose label is white
// while it is the focused tab (drawn over the page's highlight) and dark otherwise.
// Main thread only.

#include "engine/ui/FocusableButton.h"
#include "engine/ui/TextLabel.h"
#include <QPointer>

namespace tintora {

class CustomSubPageTab : public FocusableButton {
    Q_OBJECT
public:
    CustomSubPageTab(QWidget* parent, const QString& title);

    int tabIndex = 0;
    QPointer<TextLabel> text;

    void UpdateState(bool isSelected);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintora
