/*
 * Creates the widgets of a horizontal slider and installs a resize handler that refits the bar and
 * handle to the area's height. Build returns plain pointers: the caller takes over the parentless
 * area, which owns the other widgets through Qt.
 */
#include "colour/SliderTrack.h"

#include "colour/PointerArea.h"
#include "colour/SwatchFace.h"
#include "engine/gfx/Color.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace tintora {

SliderTrack SliderTrack::Build(std::function<int()> limit, std::function<void()> afterFit) {
    SliderTrack t;
    t.area = new PointerArea();
    t.bar = new SwatchFace(t.area, SwatchFace::Shape::RoundedRect);
    // SwatchFace caps the radius at half the shorter side, so this large value gives round ends at
    // any height.
    t.bar->SetShape(SwatchFace::Shape::RoundedRect, 1000.f);
    t.bar->setObjectName(QStringLiteral("Gradient"));
    AnchoredRect bar = AnchoredRect::Stretch();
    bar.anchorMin = {0.f, 0.5f};
    bar.anchorMax = {1.f, 0.5f};
    RectTransform::Place(*t.bar, bar);

    t.handle = new QWidget(t.area);
    t.handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    t.handle->setObjectName(QStringLiteral("Handle"));
    RectTransform::Place(*t.handle, AnchoredRect::Fixed({0.5f, 0.5f}, {100.f, 100.f}));
    t.handleFace = new SwatchFace(t.handle, SwatchFace::Shape::Circle);
    t.handleFace->SetBorder(9.f, Color::White());
    RectTransform::Place(*t.handleFace, AnchoredRect::Stretch());

    PointerArea* area = t.area;
    SwatchFace* barFace = t.bar;
    QWidget* handle = t.handle;
    // The handler is stored in area and captures its child widgets, so these pointers last as long
    // as the area keeps its children.
    t.area->onResize = [area, barFace, handle, limit = std::move(limit), afterFit = std::move(afterFit)] {
        // The handle leaves a little room for its shadow inside the area.
        const Vec2 size = RectTransform::SizeInUnits(area);
        const float side = size.y * 0.86f;
        // With height 100 and limit 0, side is 86 and inset 43 + 6 = 49, so the bar is 98 units
        // shorter than the area. A large limit stops at inset 0.
        const float inset = std::max(0.f, side * 0.5f + 6.f - static_cast<float>(limit ? limit() : 0));
        RectTransform::Of(*barFace).SetSizeDelta({-2.f * inset, size.y * 0.42f});
        RectTransform::Of(*handle).SetSizeDelta({side, side});
        // Only y is set; x holds the slider's position and must survive a resize.
        RectTransform::Of(*handle).SetAnchoredPosition(
            {RectTransform::Of(*handle).anchoredPosition().x, 4.f});
        if (afterFit)
            afterFit();
    };
    return t;
}

} // namespace tintora
