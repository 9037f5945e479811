/*
 * Paints the gradient into a texture and turns drags back into colours. Both directions go through
 * ColorAt, so the handle shows the colour computed for its place on the bar. Awake makes the bar
 * and handle that Start then colours through SetMainColor.
 */
#include "colour/ColorGradient1.h"

#include "colour/ColorMenuHost.h"
#include "colour/PointerArea.h"
#include "colour/SliderTrack.h"
#include "colour/SwatchFace.h"
#include "engine/ui/RectTransform.h"
#include "save/GameData.h"

#include <algorithm>

namespace tintora {

void ColorGradient1::Awake() {
    const SliderTrack track = SliderTrack::Build([this] { return limit; }, {});
    SetWidget(track.area, true);
    track.area->onMove = [this](Vec2 p) { OnDrag(p); };
    image = track.bar;
    image->setObjectName(QStringLiteral("Bar"));
    circleTransform = track.handle;
    circleSelectedColor = track.handleFace;
}

void ColorGradient1::Start() {
    SetMainColor(GameData::I().CurrentColor());
}

void ColorGradient1::OnDestroy() {
    if (barTexture)
        barTexture->Destroy();
}

QWidget* ColorGradient1::Bar() const {
    return gradientTransform ? gradientTransform.data() : image.data();
}

// With the default middle at 0.5, t = 0.25 is halfway from start to middle and t = 0.75 halfway
// from middle to end. At t equal to middlePosition the second segment answers, with middleColor
// itself.
Color ColorGradient1::ColorAt(float t) const {
    if (middlePosition > t)
        return Color::Lerp(startColor, middleColor, std::clamp(t / middlePosition, 0.f, 1.f));
    return Color::Lerp(middleColor, endColor,
                       std::clamp((t - middlePosition) / (1.f - middlePosition), 0.f, 1.f));
}

void ColorGradient1::SetMainColor(const Color& color) {
    // Offset 0 is the bar's centre, t = 0.5, which is where the middle stop lies by default.
    if (circleTransform)
        RectTransform::Of(*circleTransform).SetAnchoredPosition({0.f, 0.f});
    middleColor = color;
    if (circleSelectedColor)
        circleSelectedColor->SetColor(color);
    Regenerate();
}

void ColorGradient1::Regenerate() {
    if (!maskTexture) {
        maskTexture = Texture2D::Create(256, 1, TextureFormat::Alpha8);
        maskTexture->Fill(Color32(255, 255, 255, 255));
    }
    const int w = std::max(1, maskTexture->Width());
    const int h = std::max(1, maskTexture->Height());
    if (!barTexture) {
        barTexture = Texture2D::Create(w, h);
        barTexture->wrapMode = WrapMode::Clamp;
    }
    for (int i = 0; i < w; ++i) {
        // Dividing by w - 1 makes the last column reach t = 1 exactly (255 / 255 for a 256 wide
        // mask); a single column uses 0 instead of dividing by zero.
        const float t = w > 1 ? static_cast<float>(i) / static_cast<float>(w - 1) : 0.f;
        const Color32 c = ColorAt(t).ToColor32();
        for (int y = 0; y < h; ++y)
            barTexture->SetPixel32(i, y, Color32(c.r, c.g, c.b, maskTexture->GetPixel32(i, y).a));
    }
    barTexture->Apply();
    if (image) {
        image->SetTexture(barTexture);
        image->update();
    }
}

void ColorGradient1::OnDrag(Vec2 pointerUnits) {
    QWidget* bar = Bar();
    if (!bar)
        return;
    // Zero means not measured yet. A bar that still has no width ends the drag below, and the next
    // drag measures again.
    if (gradientWidth == 0.f)
        gradientWidth = RectTransform::Of(*bar).Size().x;
    if (gradientWidth <= 0.f)
        return;
    const Rect r = RectTransform::Of(*bar).RectInParent();
    const float lim = static_cast<float>(limit);
    const float w = gradientWidth;
    float x = pointerUnits.x - (r.x + r.width * 0.5f);
    // x is now an offset from the bar's centre. With width 400 and limit 10 it stays within
    // -190..190, and x = 100 gives t = (100 + 200) / 400 = 0.75. The inner max keeps the upper
    // bound from falling below the lower one on a bar narrower than twice the limit, as std::clamp
    // requires.
    x = std::clamp(x, lim - w * 0.5f, std::max(lim - w * 0.5f, w * 0.5f - lim));
    if (circleTransform)
        RectTransform::Of(*circleTransform).SetAnchoredPosition({x, 0.f});
    const Color colour = ColorAt((x + w / 2.f) / w);
    if (circleSelectedColor)
        circleSelectedColor->SetColor(colour);
    if (auto host = ColorMenuHost::Current())
        host->OnColorChanged(colour, false);
}

} // namespace tintora
