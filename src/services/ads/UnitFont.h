#pragma once
// UnitFont: keeps a widget's font at a size given in layout units, so text scales with the
// canvas like everything else placed on it. Installed once per widget (a QObject child of
// it); the pixel size is taken again whenever the widget is resized or shown.

#include <QObject>

class QWidget;

namespace tintora {

class UnitFont : public QObject {
public:
    static void Apply(QWidget& widget, float units, bool bold = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UnitFont(QWidget& widget, float units, bool bold);
    void Update();

    QWidget* widget;
    float units;
    bool bold;
};

} // namespace tintora
