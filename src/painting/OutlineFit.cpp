/*
 * Moves the outline to the rectangle's centre, keeping its depth, and gives x and y the same
 * scale; position and scale are local, so the rectangle must be in the parent's space.
 */
#include "painting/OutlineFit.h"

#include "engine/core/GameObject.h"
#include "painting/VectorOutlineCapture.h"

#include <algorithm>

namespace tintora {

void OutlineFit::Into(SpriteRenderer& outline, const Rect& pb) {
    if (!outline.sprite)
        return;
    const float fit =
        VectorOutlineCapture::FitScale(outline.sprite->WorldSize(), std::min(pb.width, pb.height));
    auto& t = outline.transform();
    t.localPosition = {pb.center().x, pb.center().y, t.localPosition.z};
    t.localScale = {fit, fit, 1.f};
}

} // namespace tintora
