#include "engine/paint/ColorReader.h"

#include "engine/core/AppContext.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SceneRenderer.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tintora {

QImage ColorReader::AreaAt(Camera& cam, Vec2 screen, int size) {
    const int w = cam.PixelWidth(), h = cam.PixelHeight();
    size = std::max(size, 1);
    const int px = static_cast<int>(std::floor(screen.x)) - size / 2;
    const int pyTop = h - 1 - static_cast<int>(std::floor(screen.y)) - size / 2;
    // Draw the whole view into the small image: the viewport shifts the pixels around the
    // pointer onto it, and everything else is clipped away by the device.
    QImage area(size, size, QImage::Format_ARGB32_Premultiplied);
    area.fill(Qt::transparent);
    {
        QPainter painter(&area);
        painter.setViewport(-px, -pyTop, w, h);
        painter.setWindow(0, 0, w, h);
        SceneRenderer::Render(AppContext::Current().GetScene(), cam, painter, w, h);
    }
    return area;
}

Color ColorReader::ColorAt(Camera& cam, Vec2 screen) {
    const QRgb c = AreaAt(cam, screen, 1).pixel(0, 0);
    // Whatever the background lets through is shown over black by the view.
    return {qRed(c) / 255.f, qGreen(c) / 255.f, qBlue(c) / 255.f, 1.f};
}

Camera* ColorReader::ReadingCamera() const {
    return camera ? camera.Get() : AppContext::Current().GetScene().FindObjectOfType<Camera>().Get();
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
    Camera* cam = ReadingCamera();
    if (!cam)
        return;
    OnColorRead.Raise(ColorAt(*cam, screen));
}

} // namespace tintora
