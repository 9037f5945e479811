#pragma once
// SliderTrack: the widgets of a horizontal gradient slider — a pointer area holding a
// pill-shaped bar under half as tall as the area and a round handle nearly as tall (room is
// left for its shadow),
// anchored at the bar's centre. The bar leaves room at both ends so that the handle's
// centre can come within `limit` units of the bar's ends without being cut off. Every
// resize fits the pieces again, then runs `afterFit`. The area is made without a parent
// (a component takes it as its widget); the rest are its children. Main thread only.

#include <QWidget>
#include <functional>

namespace tintora {

class PointerArea;
class SwatchFace;

struct SliderTrack {
    PointerArea* area = nullptr;
    SwatchFace* bar = nullptr;
    QWidget* handle = nullptr;
    SwatchFace* handleFace = nullptr;

    static SliderTrack Build(std::function<int()> limit, std::function<void()> afterFit);
};

} // namespace tintora
