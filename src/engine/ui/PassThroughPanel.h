#pragma once
// PassThroughPanel: a transparent container that takes pointer input only where one of its
// visible children is, so panels stacked over each other (layers of a screen stack) let
// touches through their empty parts to the panels below. The input area is the union of
// the visible children's rectangles, kept current as children move, show or hide.
// Main thread only.

#include <QWidget>

namespace tintora {

class PassThroughPanel : public QWidget {
    Q_OBJECT
public:
    explicit PassThroughPanel(QWidget* parent = nullptr);

    // Recomputes the input area now (done automatically on child changes).
    void UpdateInputArea();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tintora
