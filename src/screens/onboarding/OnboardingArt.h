#pragma once
// OnboardingArt: small pictures the onboarding and tutorial draw for themselves — a soft
// disc behind an answer's picture, a palette's swatches in a row, the dots of a page
// indicator — handed out as vector sprites, so that they are drawn smooth at whatever size
// the screen shows them. Main thread only (sprites belong to the current app context).

#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"

#include <QImage>
#include <vector>

namespace tintora {

struct OnboardingArt {
    // A sprite over a copy of `image` (pivot at the centre).
    static Ref<Sprite> SpriteOf(const QImage& image);
    // A filled circle, natively `diameter` pixels wide.
    static Ref<Sprite> Disc(const Color& color, int diameter = 256);
    // A pill, natively `width` x `height` pixels (a circle when they are equal).
    static Ref<Sprite> Pill(const Color& color, int width, int height);
    // Up to SwatchSlots of `colors` as overlapping round swatches with white rims, centred in
    // a row as wide as SwatchSlots of them: every row is one size and its swatches are too,
    // however many colours it has.
    static constexpr int SwatchSlots = 5;
    static Ref<Sprite> Swatches(const std::vector<Color>& colors, int height = 160);
};

} // namespace tintora
