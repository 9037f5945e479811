#pragma once
// SelectionRing: the selection marker of a swatch or row — an accent ring (a circle, or a
// rounded rectangle for rows) drawn just inside its rectangle, with a white gap so it reads
// on any swatch colour. Takes no pointer input. Main thread only.

#include <QWidget>

namespace tintora {

class SelectionRing : public QWidget {
    Q_OBJECT
public:
    explicit SelectionRing(QWidget* parent = nullptr, bool round = true, float cornerUnits = 0.f);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool round;
    float cornerUnits;
};

} // namespace tintora
