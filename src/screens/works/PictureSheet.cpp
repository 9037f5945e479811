/*
 * Builds the nested widgets of a picture popup from back to front: the scrim, the centred card, a
 * paper square on it with a thin border, and the picture area. Build must run first, because
 * AddPictureLayer dereferences the area it creates. Two such layers can then be handed to
 * ShowOutline, which fills one and hides the other.
 */
#include "screens/works/PictureSheet.h"

#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

PictureSheet PictureSheet::Build(QWidget& root, Vec2 sheetSize, float pictureSide, float pictureTop) {
    const Theme& t = Theme::Default();
    PictureSheet frame;
    frame.scrim = UiFactory::Add<FillImage>(root, AnchoredRect::Stretch());
    frame.scrim->SetColor(t.scrim);
    frame.sheet = UiFactory::Add<Card>(root, AnchoredRect::Fixed({0.5f, 0.5f}, sheetSize));
    frame.sheet->SetRadius(t.popupRadius);
    auto* paper = UiFactory::Add<FillImage>(
        *frame.sheet, AnchoredRect::Fixed({0.5f, 1.f}, {pictureSide, pictureSide}, {0.f, -pictureTop}));
    paper->SetColor(t.surface);
    paper->SetCornerRadius(t.cardRadius);
    auto* edge = UiFactory::Add<FillImage>(*paper, AnchoredRect::Stretch());
    edge->SetColor(t.surfaceVariant);
    edge->SetCornerRadius(t.cardRadius);
    // The inner fill leaves 6 units of the edge colour visible on every side; taking the same 6
    // off the radius keeps the two corner curves parallel.
    auto* inner = UiFactory::Add<FillImage>(*edge, UiFactory::Inset(6.f, 6.f, 6.f, 6.f));
    inner->SetColor(t.surface);
    inner->SetCornerRadius(t.cardRadius - 6.f);
    frame.pictureArea = UiFactory::Add<QWidget>(*paper, UiFactory::Inset(36.f, 36.f, 36.f, 36.f));
    return frame;
}

FillImage* PictureSheet::AddPictureLayer() const {
    auto* layer = UiFactory::Add<FillImage>(*pictureArea, AnchoredRect::Stretch());
    layer->SetPreserveAspect(true);
    return layer;
}

// A null picture counts as raster: `imgPreview` is shown with an empty sprite, which clears the
// outline. The hidden layer keeps the sprite it had.
void PictureSheet::ShowOutline(const TextureConfigItem* picture, FillImage& imgPreview,
                               FillImage& svgPreview) {
    const bool vector = picture && picture->isSVG;
    svgPreview.setVisible(vector);
    imgPreview.setVisible(!vector);
    (vector ? svgPreview : imgPreview).SetSprite(picture ? picture->outlineSprite : Ref<Sprite>());
}

} // namespace tintora
