#pragma once
// RenderTexture: a render target a camera can draw into, readable back into a Texture2D.

#include "engine/core/Object.h"
#include "engine/gfx/Texture2D.h"

#include <QImage>

namespace tintora {

class RenderTexture : public Object {
public:
    RenderTexture(int width, int height);
    static Ref<RenderTexture> Create(int width, int height);

    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
    // Premultiplied ARGB, top-down rows (display orientation).
    QImage& Image() { return image; }
    const QImage& Image() const { return image; }

    // Copies the target into a new RGBA32 texture (straight alpha, bottom-up rows).
    Ref<Texture2D> ReadPixels() const;

protected:
    void OnDestroyed() override { image = QImage(); }

private:
    QImage image;
};

} // namespace tintora
