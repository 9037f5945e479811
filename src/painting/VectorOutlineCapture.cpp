/*
 * Renders a vector sprite through a borrowed camera into a temporary target and returns the pixels
 * as a texture.
 */
#include "painting/VectorOutlineCapture.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/RenderTexture.h"

#include <algorithm>

namespace tintora {

float VectorOutlineCapture::FitScale(Vec2 worldSize, float side) {
    const float longest = std::max(worldSize.x, worldSize.y);
    // A sprite of 4 x 2 units in a side of 20.48 gets 5.12; one without extent keeps scale 1
    // instead of dividing by zero.
    return longest > 0.f ? side / longest : 1.f;
}

Ref<Texture2D> VectorOutlineCapture::Render(Camera& camera, SpriteRenderer& vector, int size) {
    camera.backgroundColor = Color::Clear();
    camera.clearToBackground = true;
    // Half the frame's height: 2048 pixels give 10.24, so 20.48 units in all.
    camera.orthographicSize = static_cast<float>(size) / 200.f;
    if (vector.sprite) {
        const float fit = FitScale(vector.sprite->WorldSize(), 2.f * camera.orthographicSize);
        vector.transform().localScale = {fit, fit, 1.f};
        vector.gameObject().SetWorldPosition(camera.gameObject().WorldPosition());
    }
    const Ref<RenderTexture> previous = camera.targetTexture;
    auto target = RenderTexture::Create(size, size);
    camera.targetTexture = target;
    camera.Render();
    // The pixels must be read before the target is destroyed below.
    Ref<Texture2D> raster = target->ReadPixels();
    raster->Apply();
    camera.backgroundColor = Color::White();
    camera.targetTexture = previous;
    target->Destroy();
    return raster;
}

} // namespace tintora
