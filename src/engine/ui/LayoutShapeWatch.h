#pragma once
// LayoutShapeWatch: calls a screen back when the shape of a widget's space changes form
// (phone, tablet, landscape), so the screen re-arranges its parts; or, made by FollowSize,
// on every change of its size in units (a grid whose columns follow the width). Either
// calls back once at once, then on each resize that changes what it follows. A QObject
// child of the widget, so it ends with it. Main thread only.

#include "engine/ui/LayoutShape.h"

#include <QObject>
#include <functional>

class QWidget;

namespace tintora {

class LayoutShapeWatch : public QObject {
    Q_OBJECT
public:
    using Arrange = std::function<void(const LayoutShape&)>;

    static LayoutShapeWatch& Follow(QWidget& widget, Arrange arrange);
    static LayoutShapeWatch& FollowSize(QWidget& widget, Arrange arrange);

    FormFactor Current() const { return last.form; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LayoutShapeWatch(QWidget& widget, Arrange arrange, bool everySize);
    void Check(bool always);

    QWidget* widget;
    Arrange arrange;
    bool everySize;
    LayoutShape last;
};

} // namespace tintora
