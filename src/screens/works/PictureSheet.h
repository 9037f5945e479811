#pragma once
// PictureSheet: the parts the picture popups share — a dimming scrim over the whole screen, a
// rounded white sheet in the middle, and the picture area on it (a white square where the
// outline and the painting are drawn, preserving their aspect) — and how they show a
// picture's outline. Built into a popup's widget. Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/Math.h"

#include <QPointer>
#include <QWidget>

namespace tintora {

class Card;
class FillImage;

struct PictureSheet {
    QPointer<FillImage> scrim;
    QPointer<Card> sheet;
    QPointer<QWidget> pictureArea;

    // `sheetSize` and the picture's side in layout units; the picture sits `pictureTop` below
    // the sheet's top edge.
    static PictureSheet Build(QWidget& root, Vec2 sheetSize, float pictureSide, float pictureTop);
    // A picture layer inside the picture area.
    FillImage* AddPictureLayer() const;
    // A vector picture's outline goes to `svgPreview` (shown, `imgPreview` hidden), a raster
    // one's to `imgPreview` (shown, `svgPreview` hidden).
    static void ShowOutline(const TextureConfigItem* picture, FillImage& imgPreview, FillImage& svgPreview);
};

} // namespace tintora
