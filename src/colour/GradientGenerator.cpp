/*
 * Paints a one-row gradient texture onto a bar and maps a handle's horizontal position to a
 * fraction of the bar's width. SetMainColor regenerates the texture and repaints the handle;
 * SetProgress moves the handle silently, while OnDrag moves it and raises the event. They share
 * middleColor, gradientType and normalizedPosition, from which ColorAtHandle works out the
 * handle's colour.
 */
#include "colour/GradientGenerator.h"

#include "colour/PointerArea.h"
#include "colour/SliderTrack.h"
#include "colour/SwatchFace.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace tintora {

namespace {
constexpr int kDefaultSamples = 256;

float Hue(const Color& c) {
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    return h;
}
} // namespace

void GradientGenerator::Awake() {
    // A new size (a resized window) measures the bar again and keeps the handle's position.
    const SliderTrack track =
        SliderTrack::Build([this] { return limit; },
                           [this] {
                               MeasureWidth();
                               // The handle's x counts from the bar's centre: at width 400,
                               // position 0.75 gives 300 - 200 = 100.
                               PlaceHandle(gradientWidth * normalizedPosition - gradientWidth * 0.5f);
                           });
    SetWidget(track.area, true);
    track.area->onMove = [this](Vec2 p) { OnDrag(p); };
    image = track.bar;
    image->SetColor(Color::White());
    circleTransform = track.handle;
    circleSelectedColor = track.handleFace;
}

void GradientGenerator::OnDestroy() {
    if (gradientTexture)
        gradientTexture->Destroy();
}

void GradientGenerator::MeasureWidth() {
    QWidget* bar = _gradientTransform ? _gradientTransform.data() : image.data();
    if (bar)
        gradientWidth = RectTransform::Of(*bar).Size().x;
}

float GradientGenerator::BarCentreX() const {
    QWidget* bar = _gradientTransform ? _gradientTransform.data() : image.data();
    if (!bar)
        return 0.f;
    const Rect r = RectTransform::Of(*bar).RectInParent();
    return r.x + r.width * 0.5f;
}

void GradientGenerator::PlaceHandle(float x) {
    if (!circleTransform)
        return;
    auto& c = RectTransform::Of(*circleTransform);
    c.SetAnchoredPosition({x, c.anchoredPosition().y});
}

const Ref<Texture2D>& GradientGenerator::GradientTexture() {
    if (!gradientTexture) {
        // Only the mask's width is read, and just once, so a custom mask must be set before the
        // gradient is first needed.
        if (!maskTexture)
            maskTexture = Texture2D::Create(kDefaultSamples, 1, TextureFormat::Alpha8);
        gradientTexture = Texture2D::Create(std::max(1, maskTexture->Width()), 1);
        gradientTexture->wrapMode = WrapMode::Clamp;
        if (image)
            image->SetTexture(gradientTexture);
    }
    return gradientTexture;
}

template <class F> void GradientGenerator::Generate(F colorAt) {
    Texture2D& t = *GradientTexture();
    const int n = t.Width();
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 makes the last sample exactly 1: with 256 samples, index 255 gives 255
        // / 255. A single sample would divide by zero, so it takes 0.
        const float x = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
        t.SetPixel(i, 0, colorAt(x));
    }
    t.Apply();
    if (image) {
        image->SetTexture(gradientTexture);
        image->update();
    }
}

Color GradientGenerator::WhiteToBlackAt(const Color& m, float p) {
    // At 0.25 the mix is half white and half m, at 0.75 half m and half black; 0.5 takes the
    // second branch with factor 0 and gives m itself.
    if (p < 0.5f)
        return Color::Lerp(Color::White(), m, std::clamp(2.f * p, 0.f, 1.f));
    return Color::Lerp(m, Color::Black(), std::clamp((p - 0.5f) * 2.f, 0.f, 1.f));
}

Color GradientGenerator::GetColorByBlackToWhite() const {
    return WhiteToBlackAt(middleColor, normalizedPosition);
}

// The position plays no part; the main colour just makes a round trip through HSV.
Color GradientGenerator::GetColorByBrightness() const {
    float h, s, v;
    Color::RGBToHSV(middleColor, h, s, v);
    return Color::HSVToRGB(h, s, v);
}

Color GradientGenerator::GetRGBColorBySaturation(const Color& color, float s, float v) {
    return Color::HSVToRGB(Hue(color), std::clamp(s, 0.f, 1.f), v);
}

Color GradientGenerator::ColorAtHandle() const {
    switch (gradientType) {
    case GradientType::BlackToWhite:
        return GetColorByBlackToWhite();
    case GradientType::Saturation:
        return GetRGBColorBySaturation(middleColor, normalizedPosition, brightness);
    case GradientType::Brightness:
        break;
    }
    return GetColorByBrightness();
}

void GradientGenerator::GradientWhiteToBlack() {
    const Color m = middleColor;
    Generate([&](float x) { return WhiteToBlackAt(m, x); });
}

void GradientGenerator::GradientBrightness() {
    const float h = Hue(middleColor);
    const float s = std::max(saturation, 0.1f);
    Generate([&](float x) { return Color::HSVToRGB(h, s, x); });
}

void GradientGenerator::GradientSaturation() {
    const float h = Hue(middleColor);
    const float v = std::max(brightness, 0.2f);
    Generate([&](float x) { return Color::HSVToRGB(h, x, v); });
}

void GradientGenerator::SetMainColor(const Color& color, bool resetSlider) {
    // Stored first, because SetProgress below already paints the handle from it.
    middleColor = color;
    if (resetSlider)
        SetProgress(gradientType == GradientType::BlackToWhite ? 0.5f : 1.f);
    switch (gradientType) {
    case GradientType::BlackToWhite:
        GradientWhiteToBlack();
        break;
    case GradientType::Saturation:
        GradientSaturation();
        break;
    case GradientType::Brightness:
        GradientBrightness();
        break;
    }
    // Without a reset, nothing has repainted the handle for the new colour yet.
    ForcePreviewColor(ColorAtHandle());
}

void GradientGenerator::SetProgress(float progress) {
    normalizedPosition = progress;
    if (gradientWidth == 0.f)
        MeasureWidth();
    PlaceHandle(gradientWidth * progress - gradientWidth * 0.5f);
    ForcePreviewColor(ColorAtHandle());
}

void GradientGenerator::ForcePreviewColor(const Color& color) {
    if (circleSelectedColor)
        circleSelectedColor->SetColor(color);
}

void GradientGenerator::OnDrag(Vec2 pointerUnits) {
    if (gradientWidth <= 0.f)
        MeasureWidth();
    if (gradientWidth <= 0.f)
        return;
    const float lim = static_cast<float>(limit);
    float x = pointerUnits.x - BarCentreX();
    // At width 400 and limit 10, x stays within -190 to 190, so positions run from 0.025 to 0.975.
    // The max keeps the upper bound from falling below the lower one on a bar narrower than two
    // limits, which std::clamp does not allow.
    x = std::clamp(x, lim - gradientWidth * 0.5f,
                   std::max(lim - gradientWidth * 0.5f, gradientWidth * 0.5f - lim));
    PlaceHandle(x);
    normalizedPosition = (x + gradientWidth * 0.5f) / gradientWidth;
    // The new position is stored before the event, so a handler may call ColorAtHandle for it; the
    // handle is not repainted here.
    OnProgressChanged.Raise(normalizedPosition);
}

} // namespace tintora
