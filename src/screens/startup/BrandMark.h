#pragma once
// BrandMark: the app's mark — four overlapping paint drops in the palette's colours inside
// a ring — drawn to fill the widget (square, centred). Main thread only.

#include <QImage>
#include <QWidget>

class QPainter;

namespace tintora {

class BrandMark : public QWidget {
    Q_OBJECT
public:
    explicit BrandMark(QWidget* parent = nullptr);

    // Draws the mark into the square `side` x `side` at the painter's origin.
    static void Draw(QPainter& painter, double side);
    static QImage Render(int side);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tintora
