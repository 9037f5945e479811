/*
 * Builds the button's face once in Awake and refills it whenever the strip reports a page. Both
 * the scroll event and the first activation end in UpdateUI, which reads the current packs and
 * fills the name and the fixed row of swatches. Nothing is cached except whether a page has been
 * shown yet.
 */
#include "colour/ButtonMoreColor.h"

#include "colour/ColorEvents.h"
#include "colour/ColorPaletteListView.h"
#include "colour/PaletteName.h"
#include "colour/SurfaceButton.h"
#include "colour/SwatchFace.h"
#include "engine/ui/IconView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

namespace tintora {

void ButtonMoreColor::Awake() {
    const Theme& t = Theme::Default();
    button = new SurfaceButton();
    button->setObjectName(QStringLiteral("ButtonMoreColor"));
    button->SetRadius(60.f);
    SetWidget(button, true);

    // Name above, previews below, a palette icon at the right.
    textCurrentPackName = new TextLabel(button);
    textCurrentPackName->setAttribute(Qt::WA_TransparentForMouseEvents);
    textCurrentPackName->SetFontSize(t.captionSize);
    textCurrentPackName->SetMinFontSize(24.f);
    textCurrentPackName->SetWeight(QFont::DemiBold);
    textCurrentPackName->SetColor(t.textPrimary);
    textCurrentPackName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AnchoredRect nameRect = AnchoredRect::Stretch();
    // The band covers the top 48% of the button. Around a centred pivot, 150 less width shifted by
    // -35 leaves 40 free at the left, in line with the first swatch, and 110 at the right for the
    // icon.
    nameRect.anchorMin = {0.f, 0.52f};
    nameRect.sizeDelta = {-150.f, 0.f};
    nameRect.anchoredPosition = {-35.f, -4.f};
    RectTransform::Place(*textCurrentPackName, nameRect);

    for (int i = 0; i < PreviewCount; ++i) {
        auto* face = new SwatchFace(button);
        AnchoredRect r =
            AnchoredRect::Fixed({0.f, 0.5f}, {44.f, 44.f}, {40.f + 52.f * static_cast<float>(i), -26.f});
        // With the pivot on the left edge, x is where each swatch starts: 40, 92, 144, 196, 248,
        // with gaps of 8.
        r.pivot = {0.f, 0.5f};
        RectTransform::Place(*face, r);
        imgList.emplace_back(face);
    }
    auto* icon = new IconView(button);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->SetIcon("palette");
    icon->SetColor(t.accent);
    RectTransform::Place(*icon, AnchoredRect::Fixed({1.f, 0.5f}, {64.f, 64.f}, {-44.f, 0.f}));
    RectTransform::Of(*icon).SetPivot({1.f, 0.5f});

    // Subscribed last, once the label and swatches that UpdateUI fills exist, and before Start, so
    // that an early page report is not missed.
    scrollSubscription = EventSubscription<int>(ColorEvents::Current().scrollColorChanged,
                                                [this](int index) { UpdateUI(index); });
}

void ButtonMoreColor::Start() {
    // The strip may have reported its page already (it starts on page 1): keep that face.
    if (!shown)
        UpdateUI(0);
}

QAbstractButton& ButtonMoreColor::Button() {
    Widget();
    return *button;
}

void ButtonMoreColor::UpdateUI(int pageIndex) {
    const auto& packs = ColorPaletteListView::CurrentPacks();
    // Returning before `shown` is set keeps the present face and still lets Start try page 0.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(packs.size()) ||
        !packs[static_cast<size_t>(pageIndex)])
        return;
    const ColorPack& pack = *packs[static_cast<size_t>(pageIndex)];
    shown = true;
    if (textCurrentPackName)
        PaletteName::Show(*textCurrentPackName, &pack);
    for (size_t i = 0; i < imgList.size(); ++i) {
        if (!imgList[i])
            continue;
        // A palette with three colours leaves swatches 3 and 4 clear and without texture, so
        // nothing of the previous palette remains.
        const auto config = i < pack.colors.size() ? pack.colors[i] : nullptr;
        imgList[i]->SetTexture(config ? config->texture : Ref<Texture2D>());
        imgList[i]->SetColor(config ? config->color : Color::Clear());
    }
}

} // namespace tintora
