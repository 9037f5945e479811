/*
 * Builds a placeholder scene: a camera and one sprite whose picture is painted with QPainter at
 * run time, so it needs no image file. The objects join the current context's scene, and the
 * caller gets the camera to show.
 */
#include "app/WelcomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tintora {

namespace {
// The mark: overlapping paint drops in the accent colours, with the name below.
QImage DrawMark() {
    QImage img(800, 800, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(255, 94, 120), QColor(255, 190, 60), QColor(80, 200, 170), QColor(90, 140, 255)};
    // Neighbouring centres are 200 or 160 pixels apart and each drop has a radius of 150, so they
    // overlap and the 0.85 alpha lets the colours mix. The ring below is centred on their mean,
    // (400, 360).
    const QPointF centres[] = {{300, 280}, {500, 280}, {500, 440}, {300, 440}};
    for (int i = 0; i < 4; ++i) {
        QColor c = colours[i];
        c.setAlphaF(0.85);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(centres[i], 150, 150);
    }
    p.setPen(QPen(QColor(40, 40, 60), 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(400, 360), 270, 270);
    QFont font("Noto Sans", 96, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(40, 40, 60));
    p.drawText(QRectF(0, 640, 800, 150), Qt::AlignCenter, "Tintora");
    return img;
}
} // namespace

Ref<Camera> WelcomeScene::Build() {
    auto cameraObject = GameObject::Create("Main Camera");
    auto camera = cameraObject->AddComponent<Camera>();
    // The size is half the visible height: 2 x 9.6 units x 100 = 1920.
    camera->orthographicSize = 9.6f; // 1920 layout pixels at 100 pixels per unit
    camera->backgroundColor = Color(0.97f, 0.96f, 1.f, 1.f);

    auto mark = GameObject::Create("Mark");
    auto renderer = mark->AddComponent<SpriteRenderer>();
    // QPainter draws on premultiplied alpha; the conversion gives plain RGBA bytes.
    auto texture = Texture2D::FromQImage(DrawMark().convertToFormat(QImage::Format_RGBA8888));
    renderer->sprite = Sprite::Create(texture, {0, 0, 800, 800}, {0.5f, 0.5f}, 100.f);
    // The sprite is 8 units square about its centre, so it spans y from -3 to 5.
    mark->transform().localPosition = {0.f, 1.f, 0.f};
    return camera;
}

} // namespace tintora
