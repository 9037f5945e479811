#pragma once
// FittedImage: a widget that shows one image as large as fits, aspect kept, centred on white
// paper (an outline's transparent parts show as the paper they are painted on). Main thread
// only.

#include <QImage>
#include <QWidget>

namespace tintora {

class FittedImage : public QWidget {
public:
    explicit FittedImage(QWidget* parent = nullptr) : QWidget(parent) {}

    void SetImage(const QImage& value);
    const QImage& Image() const { return image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image;
};

} // namespace tintora
