#pragma once
// FocusRing: the outline drawn around the control that has keyboard focus, an overlay over
// the whole canvas that lets every touch through. A ring in the accent colour with a white
// halo, so it stands out on the accent, on white and on a picture alike; round around round
// buttons, with rounded corners around everything else. Main thread only.

#include <QPointer>
#include <QWidget>

namespace tintora {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget& overlayParent);

    // Rings `target` (shown on top), or hides when null.
    void Follow(QWidget* target);
    QWidget* Target() const { return target; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> target;
    bool round = false;
};

} // namespace tintora
