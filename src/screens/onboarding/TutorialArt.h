#pragma once
// TutorialArt: the pictures of the drawing tutorial, composed from the app's own pieces —
// a catalogue picture coloured region by region with a shipped palette, the brush and tool
// icons, the app's round buttons — with gesture marks drawn on top:
//   Paint: the picture partly coloured, the palette strip with the chosen swatch, a tap;
//   Zoom:  a close-up of the picture with a two-finger pinch;
//   Undo:  the finished picture above the undo, redo and save buttons.
// Each is `Size` pixels, on a transparent background. A missing picture leaves an empty
// canvas. Main thread only.

#include <QImage>
#include <QSize>

namespace tintora {

struct TutorialArt {
    static constexpr int Width = 840;
    static constexpr int Height = 640;
    static constexpr const char* Picture = "Pictures/flowers/daisy";

    static QImage Paint();
    static QImage Zoom();
    static QImage Undo();

    // The picture's outline at `side` pixels, its closed regions filled with the palette's
    // colours in turn, up to `fraction` (0..1) of them.
    static QImage ColouredPicture(int side, float fraction);
};

} // namespace tintora
