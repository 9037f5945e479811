/*
 * Makes the onboarding's simple pictures in code, as sprites. Discs, pills and swatch rows are
 * written as SVG text and go through Vector, while SpriteOf wraps an existing raster image.
 */
#include "screens/onboarding/OnboardingArt.h"

#include "engine/gfx/Texture2D.h"
#include "engine/ui/QtColor.h"

#include <QPainter>
#include <algorithm>

namespace tintora {

Ref<Sprite> OnboardingArt::SpriteOf(const QImage& image) {
    auto texture = Texture2D::FromQImage(image);
    return Sprite::Create(texture,
                          {0.f, 0.f, static_cast<float>(image.width()), static_cast<float>(image.height())},
                          {0.5f, 0.5f}, 100.f);
}

Ref<Sprite> OnboardingArt::Disc(const Color& color, int diameter) {
    return Pill(color, diameter, diameter);
}

namespace {
QString Hex(const Color& c) {
    return ToQColor(c).name(QColor::HexRgb);
}

Ref<Sprite> Vector(const QString& body, double width, double height) {
    // The body is filled in last, because each arg() call searches the whole text so far for
    // markers and would otherwise look inside the body too.
    const QString svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" )"
                                       R"(viewBox="0 0 %1 %2">%3</svg>)")
                            .arg(width)
                            .arg(height)
                            .arg(body);
    return Sprite::CreateVector(svg.toUtf8(), {static_cast<float>(width), static_cast<float>(height)});
}
} // namespace

Ref<Sprite> OnboardingArt::Pill(const Color& color, int width, int height) {
    // Half the shorter side gives fully round ends: 200 by 80 has a radius of 40. With equal sides
    // the result is a circle, which is what Disc relies on.
    const double r = std::min(width, height) / 2.0;
    return Vector(QStringLiteral(R"(<rect width="%1" height="%2" rx="%3" fill="%4" fill-opacity="%5"/>)")
                      .arg(width)
                      .arg(height)
                      .arg(r)
                      .arg(Hex(color))
                      .arg(std::clamp(color.a, 0.f, 1.f)),
                  width, height);
}

Ref<Sprite> OnboardingArt::Swatches(const std::vector<Color>& colors, int height) {
    // Colours beyond the slots are dropped; with none at all, the picture is blank but has its
    // usual width.
    const int count = static_cast<int>(std::min<std::size_t>(colors.size(), SwatchSlots));
    const double d = height * 0.8;
    // Less than the diameter, so neighbours overlap: at height 100 the circles are 80 across and
    // 57.6 apart, each covering 22.4 of the one before.
    const double step = d * 0.72;
    auto rowWidth = [&](int n) { return d + step * std::max(0, n - 1); };
    // Worked out from the slot count and not from the colours given, so pictures of the same
    // height have the same width.
    const double width = rowWidth(SwatchSlots) + height * 0.2;
    const double rim = height * 0.045;
    // Fewer colours than slots: the row is centred, not stretched.
    const double left = (width - rowWidth(count)) / 2.0;
    QString body;
    for (int i = 0; i < count; ++i) {
        Color c = colors[static_cast<std::size_t>(i)];
        body +=
            QStringLiteral(R"(<circle cx="%1" cy="%2" r="%3" fill="%4" stroke="#ffffff" stroke-width="%5"/>)")
                .arg(left + step * i + d / 2.0)
                .arg(height / 2.0)
                .arg((d - rim) / 2.0)
                .arg(Hex(c))
                .arg(rim);
    }
    return Vector(body, width, height);
}

} // namespace tintora
