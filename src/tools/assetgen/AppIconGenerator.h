#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Draws the app's icon: a palette with four paint wells and a brush on a rounded tile. The
// drawing is one SVG (the scalable icon the desktop themes take as is); the fixed-size PNGs
// are rendered from it, so every size shows the same picture. Deterministic. Main thread.
class AppIconGenerator {
public:
    // The sizes desktop icon themes look for, smallest first.
    static QList<int> Sizes();
    static QByteArray Svg();
    // The icon at size x size pixels, transparent around the tile.
    static QImage Render(int size);
};
