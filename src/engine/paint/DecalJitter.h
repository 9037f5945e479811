#pragma once
// DecalJitter: per-stamp randomness of a decal brush — what turns one dab shape into spray,
// splatter or a grain that does not repeat. Each stamp draws its random values from a hash
// of its own position, so a stroke paints the same way every time it is replayed, every
// layer of the picture receives the same stamp, and nothing depends on earlier strokes.
// All amounts default to 0 (no jitter). Plain data; main thread only.

#include "engine/paint/DecalCommand.h"

namespace tintora {

struct DecalJitter {
    // Largest offset of a stamp from the stroke, as a fraction of the radius (uniform over
    // the disc of that radius).
    float scatter = 0.f;
    // Up to this fraction of the radius is taken off a stamp (0.6: radius 0.4 .. 1 x).
    float sizeJitter = 0.f;
    // Up to this fraction of the opacity is taken off a stamp.
    float opacityJitter = 0.f;
    // A stamp turns by up to this many degrees either way.
    float angleJitter = 0.f;

    bool IsNone() const {
        return scatter == 0.f && sizeJitter == 0.f && opacityJitter == 0.f && angleJitter == 0.f;
    }
    // Applies the jitter to a command made at its stroke position.
    void Apply(DecalCommand& command) const;
};

} // namespace tintora
