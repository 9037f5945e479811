/*
 * Builds a round hue picker: a pointer area carrying a generated wheel texture and a marker that
 * sits on a fixed ring. Presses, drags, the initial selection and SetColor all end in SelectAt,
 * which moves the marker, derives the hue from its direction, repaints the preview and raises the
 * event. The texture is made lazily, by the first selection after the wheel is at least one unit
 * wide. Painting and selecting share HueOf, so the hue under the marker is the hue chosen.
 */
#include "colour/ColorWheel.h"

#include "base/GameHelper.h"
#include "colour/PointerArea.h"
#include "colour/SwatchFace.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace tintora {

float ColorWheel::HueOf(float x, float y) {
    // The offsets add up to one whole turn, so the value is positive before wrapping: straight up
    // gives 1.25 and wraps to 0.25, down-left gives 0.625.
    const float t = (std::atan2(y, x) + Pi) / TwoPi + 0.5f;
    return t - std::floor(t);
}

void ColorWheel::Awake() {
    auto* area = new PointerArea();
    SetWidget(area, true);
    auto follow = [this, area](Vec2 p) {
        const Vec2 half = RectTransform::SizeInUnits(area) * 0.5f;
        SelectAt({p.x - half.x, p.y - half.y});
    };
    area->onPress = follow;
    area->onMove = follow;

    imgWheel = new FillImage(area);
    imgWheel->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgWheel->setObjectName(QStringLiteral("Wheel"));
    RectTransform::Place(*imgWheel, AnchoredRect::Stretch());

    auto* marker = new SwatchFace(area, SwatchFace::Shape::Circle);
    marker->setObjectName(QStringLiteral("Dot"));
    marker->SetColor(Color::Clear());
    marker->SetBorder(10.f, Color::White());
    RectTransform::Place(*marker, AnchoredRect::Fixed({0.5f, 0.5f}, {64.f, 64.f}));
    dot = marker;
}

void ColorWheel::Start() {
    // The up vector turned 135 degrees counter-clockwise: down-left, hue 0.625.
    SelectAt({-0.7071f * static_cast<float>(dotRadius), -0.7071f * static_cast<float>(dotRadius)});
}

void ColorWheel::OnDestroy() {
    if (wheelTexture)
        wheelTexture->Destroy();
}

float ColorWheel::Width() const {
    return HasWidget() ? RectTransform::Of(const_cast<ColorWheel*>(this)->Widget()).Size().x : 0.f;
}

void ColorWheel::EnsureTexture() {
    if (!wheelTexture && Width() >= 1.f)
        GenColorWheelTexture();
}

void ColorWheel::GenColorWheelTexture() {
    // Overwrites any size set beforehand; a width of 600.8 gives a 600-pixel texture.
    size = static_cast<int>(Width());
    if (size < 1)
        return;
    if (wheelTexture)
        wheelTexture->Destroy();
    wheelTexture = Texture2D::Create(size, size);
    wheelTexture->wrapMode = WrapMode::Clamp;
    const float c = static_cast<float>(size) / 2.f;
    std::uint8_t* px = wheelTexture->Data();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - c;
            const float dy = static_cast<float>(y) - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            Color32 out(0, 0, 0, 0);
            // At size 600, pixel (0, 300) lies 300 from the centre and gets full saturation, while
            // corner (0, 0) lies about 424 away and stays clear.
            if (d <= c)
                out = Color::HSVToRGB(HueOf(dx, dy), d / c, 1.f).ToColor32();
            std::uint8_t* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + x) * 4;
            p[0] = out.r;
            p[1] = out.g;
            p[2] = out.b;
            p[3] = out.a;
        }
    }
    wheelTexture->Apply();
    if (imgWheel)
        imgWheel->SetSprite(Sprite::Create(
            wheelTexture, {0.f, 0.f, static_cast<float>(size), static_cast<float>(size)}, {0.5f, 0.5f}));
}

void ColorWheel::SetColor(float h) {
    // An h of 0.5 puts the marker at 90 degrees, which SelectAt reads back as hue 0.25.
    const float a = (h * 360.f - 90.f) * Pi / 180.f;
    const float r = static_cast<float>(dotRadius);
    SelectAt({std::cos(a) * r, std::sin(a) * r});
}

void ColorWheel::SelectAt(Vec2 p) {
    EnsureTexture();
    const float half = Width() * 0.5f;
    const float d = std::sqrt(p.x * p.x + p.y * p.y);
    if (d > half)
        return;
    // The exact centre has no direction, so the marker stays in the middle and HueOf(0, 0) yields
    // hue 0, red.
    const Vec2 u = d > 0.00001f ? Vec2{p.x / d, p.y / d} : Vec2{0.f, 0.f};
    const Vec2 q{u.x * static_cast<float>(dotRadius), u.y * static_cast<float>(dotRadius)};
    if (dot)
        RectTransform::Of(*dot).SetAnchoredPosition(q);
    // With a ring larger than the wheel the marker still moves, but hue, preview and event are
    // left alone.
    if (half <= 0.f || std::sqrt(q.x * q.x + q.y * q.y) / half > 1.f)
        return;
    hue = HueOf(q.x / half, q.y / half);
    const Color colour = Color::HSVToRGB(hue, 1.f, 1.f);
    mainColor = colour;
    if (auto* marker = qobject_cast<SwatchFace*>(dot.data()))
        marker->SetColor(colour);
    // The preview is painted before the event, so a handler can still force another colour on it.
    ForcePreviewColor(GameHelper::GetRGBColor(colour, saturation, brightness));
    OnColorChanged.Raise(colour);
}

void ColorWheel::ForcePreviewColor(const Color& color) {
    if (imgColorPreview)
        imgColorPreview->SetColor(color);
}

} // namespace tintora
