#include "engine/paint/ColorReader.h"

#include "engine/core/AppContext.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SceneRenderer.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace tintora {

Color ColorReader::ColorAt(Camera& cam, Vec2 screen) {
    const int w = cam.PixelWidth(), h = cam.PixelHeight();
    const int px = static_cast<int>(std::floor(screen.x));
    const int pyTop = h - 1 - static_cast<int>(std::floor(screen.y));
    // Draw the whole view into a one-pixel image: the viewport shifts the pixel under the
    // pointer onto it, and everything else is clipped away by the device.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    {
        QPainter painter(&pixel);
        painter.setViewport(-px, -pyTop, w, h);
        painter.setWindow(0, 0, w, h);
        SceneRenderer::Render(AppContext::Current().GetScene(), cam, painter, w, h);
    }
    const QRgb c = pixel.pixel(0, 0);
    // Whatever the background lets through is shown over black by the view.
    return {qRed(c) / 255.f, qGreen(c) / 255.f, qBlue(c) / 255.f, 1.f};
}

void ColorReader::Update() {
    Input& input = AppContext::Current().GetInput();
    Vec2 screen;
    if (input.TouchCount() > 0)
        screen = input.GetTouch(0).position;
    else if (input.GetMouseButton(Input::LeftButton))
        screen = input.MousePosition();
    else
        return;
    Camera* cam = camera ? camera.Get() : AppContext::Current().GetScene().FindObjectOfType<Camera>().Get();
    if (!cam)
        return;
    OnColorRead.Raise(ColorAt(*cam, screen));
}

} // namespace tintora
