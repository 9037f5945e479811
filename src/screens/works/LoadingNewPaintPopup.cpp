/*
 * Plays a timed opening animation and runs two actions supplied by the caller along the way. Awake
 * builds the sheet with one outline layer for bitmaps and one for SVG pictures. Init stores the
 * picture and the actions and restarts the PlayOpening coroutine. The coroutine starts the tweens
 * without awaiting them, and its own two waits decide when the actions run.
 */
#include "screens/works/LoadingNewPaintPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetTweens.h"
#include "screens/widgets/UiFactory.h"
#include "screens/works/PictureSheet.h"

namespace tintora {

void LoadingNewPaintPopup::Awake() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    const PictureSheet frame = PictureSheet::Build(root, {900.f, 1020.f}, 780.f, 60.f);
    sheet = frame.sheet;
    imgPreview = frame.AddPictureLayer();
    svgPreview = frame.AddPictureLayer();
    RectTransform::Of(*svgPreview).SetScale({0.95f, 0.95f});
    // Both layers get the radial fill, because only Init knows which of them will show the
    // picture.
    for (FillImage* image : {imgPreview.data(), svgPreview.data()}) {
        image->SetFillMethod(FillImage::FillMethod::Radial360);
        image->SetFillOrigin(2);
    }
    UiFactory::TermLabel(*frame.sheet, UiFactory::BottomBand(56.f, 90.f, 60.f), "Popup_Opening", t.bodySize,
                         QFont::DemiBold)
        ->SetColor(t.textSecondary);
}

void LoadingNewPaintPopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const auto* picture = ParamAt<std::shared_ptr<TextureConfigItem>>(initParams, 0);
    textureConfigItem = picture ? *picture : nullptr;
    const auto* load = ParamAt<std::function<void()>>(initParams, 1);
    onLoaData = load ? *load : std::function<void()>();
    const auto* end = ParamAt<std::function<void()>>(initParams, 2);
    onEndAnim = end ? *end : std::function<void()>();
    PictureSheet::ShowOutline(textureConfigItem.get(), *imgPreview, *svgPreview);
    // A run still under way would otherwise call the new actions at its own, earlier times.
    StopAllCoroutines();
    StartCoroutine(PlayOpening());
}

Routine LoadingNewPaintPopup::PlayOpening() {
    FillImage* outline =
        textureConfigItem && textureConfigItem->isSVG ? svgPreview.data() : imgPreview.data();
    CanvasGroup& fade = CanvasGroup::Of(Widget());
    // Tweens left from an earlier run are killed before the start values are set, or they would go
    // on changing them.
    WidgetTweens::Kill(Widget());
    fade.SetAlpha(0.f);
    WidgetTweens::Alpha(Widget(), 1.f, GrowSeconds * 0.6f);
    if (sheet) {
        WidgetTweens::Kill(*sheet);
        RectTransform::Of(*sheet).SetScale({0.82f, 0.82f});
        WidgetTweens::Scale(*sheet, 1.f, GrowSeconds)->SetEase(Ease::OutQuad);
    }
    if (outline) {
        WidgetTweens::Kill(*outline);
        outline->SetFillAmount(0.f);
        // Drawing ends at 0.1 + 0.5 = 0.6 seconds, before the load action at 0.7.
        WidgetTweens::Fill(*outline, 1.f, DrawSeconds)->SetEase(Ease::InOutQuad).SetDelay(0.1f);
    }
    co_await Wait::Seconds(LoadPointSeconds);
    OnLoadData();
    // Waits only for the remainder, 0.95 - 0.7 = 0.25 seconds, as EndSeconds counts from the start
    // of the animation.
    co_await Wait::Seconds(EndSeconds - LoadPointSeconds);
    OnEndAnim();
}

void LoadingNewPaintPopup::OnLoadData() {
    if (onLoaData)
        onLoaData();
}

void LoadingNewPaintPopup::OnEndAnim() {
    Hide();
    if (onEndAnim)
        onEndAnim();
}

} // namespace tintora
