#pragma once

#include "SoundOps.h"

#include <QString>

// Synthesises the sound of each brush type from filtered noise, clicks and tones. Continuous tools
// get a seamless loop (the app loops it and rides its volume with the finger's speed); the bucket
// and the splatter get a sound played once per stroke. Fixed seeds: the same build gives the same
// samples. Stateless; any thread.
class BrushSoundGenerator {
public:
    struct Sound {
        SoundOps::Buffer samples; // mono, 44.1 kHz, in [-1, 1]
        bool loop = false;
    };

    // The sound of the brush type named `typeName`; empty samples for an unknown name.
    Sound Render(const QString& typeName) const;

    // Length of the crossfade that joins a loop's end to its start.
    static constexpr double kLoopFade = 0.25;

private:
    using Buffer = SoundOps::Buffer;

    // Continuous textures: each returns `count` samples (loop plus fade) from `rng`.
    static Buffer Pencil(int count, Rng& rng);
    static Buffer Pastel(int count, Rng& rng);
    static Buffer SoftBrush(int count, Rng& rng, double body);
    static Buffer Watercolor(int count, Rng& rng);
    static Buffer Hiss(int count, Rng& rng, double lowCut, double highCut, double sputter);
    static Buffer Marker(int count, Rng& rng);
    static Buffer TechPen(int count, Rng& rng);
    static Buffer BallPen(int count, Rng& rng);
    static Buffer Smudge(int count, Rng& rng);
    static Buffer Eraser(int count, Rng& rng);

    // Play-once sounds.
    static Buffer Bloop(Rng& rng);
    static Buffer Splat(Rng& rng);
};
