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

Ref<Sprite> OnboardingArt::Pill(const Color& color, int width, int height) {
    QImage image(width, height, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(color));
    const qreal r = std::min(width, height) / 2.0;
    p.drawRoundedRect(QRectF(0, 0, width, height), r, r);
    p.end();
    return SpriteOf(image);
}

QImage OnboardingArt::Swatches(const std::vector<Color>& colors, int height) {
    const int count = static_cast<int>(std::min<std::size_t>(colors.size(), 6));
    const qreal d = height * 0.8;
    const qreal step = d * 0.72;
    const int width = static_cast<int>(d + step * std::max(0, count - 1) + height * 0.2);
    QImage image(std::max(1, width), height, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rim = height * 0.045;
    for (int i = 0; i < count; ++i) {
        const QRectF circle(height * 0.1 + step * i, (height - d) / 2.0, d, d);
        p.setPen(QPen(Qt::white, rim));
        Color c = colors[static_cast<std::size_t>(i)];
        c.a = 1.f;
        p.setBrush(ToQColor(c));
        p.drawEllipse(circle.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    }
    return image;
}

} // namespace tintora
