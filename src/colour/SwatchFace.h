#pragma once
// SwatchFace: the face of a swatch — a circle or rounded rectangle filled with a colour, or
// with a texture tinted by a colour (a white tint shows the texture as it is). A faint rim
// keeps light swatches visible on the white surfaces; an optional border (the handle of a
// slider) is drawn inside the rectangle. The tinted, scaled texture is cached per size,
// texture version and tint. Takes no pointer input (the button it sits on does).
// Main thread only.

#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace tintora {

class SwatchFace : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Circle, RoundedRect };

    explicit SwatchFace(QWidget* parent = nullptr, Shape shape = Shape::Circle);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    const Ref<Texture2D>& GetTexture() const { return texture; }
    // Empty shows the plain colour.
    void SetTexture(const Ref<Texture2D>& value);
    void SetShape(Shape value, float cornerUnits = 0.f);
    void SetRim(bool on);
    // A ring of `units` layout units in `ringColor`, with a soft shadow beneath.
    void SetBorder(float units, const Color& ringColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& TintedTexture(QSize size);

    Shape shape;
    float cornerUnits = 0.f;
    Color color = Color::White();
    Ref<Texture2D> texture;
    bool rim = true;
    float borderUnits = 0.f;
    Color borderColor = Color::White();
    QImage cache;
    int cacheTextureId = 0;
    std::uint64_t cacheVersion = 0;
    Color cacheTint;
};

} // namespace tintora
