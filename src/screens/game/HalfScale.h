#pragma once
// Halving an image by a 2 x 2 box filter, a rectangle at a time: each pixel of the smaller
// image is the mean of the 2 x 2 pixels over it (an odd last row or column pairs with
// itself). Premultiplied pixels average without fringes. Both images
// Format_ARGB32_Premultiplied; `half` is `full`'s size halved, rounded up.

#include <QImage>
#include <QRect>

namespace tintora {

// The size of an image halved, rounded up.
QSize HalfSize(QSize full);
// Redraws the pixels of `half` over `fullPixels` (a rectangle of `full`); returns the
// rectangle of `half` redrawn.
QRect HalveInto(const QImage& full, QImage& half, const QRect& fullPixels);

} // namespace tintora
