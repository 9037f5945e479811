/*
 * Draws the reserved ad space in one of two shapes, chosen by `format`, and switches its text
 * between a bare notice and a marked test ad. Create makes the object inactive and sets the
 * format, which Placement and Build read later. SetFilledBy stores the network name and Refresh
 * turns it into what is shown, so the name may be set before or after the widgets exist.
 */
#include "services/ads/AdPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/TestAdStyle.h"

#include "engine/ui/TextLabel.h"

namespace tintora {

namespace {
// A standard banner is 50 of 320 device units high; on the 1080-wide canvas that is about
// 170 units. A medium rectangle is 300 x 250 device units.
constexpr float kBannerHeight = 170.f;
// Three canvas units for each device unit: 300 x 250 becomes 900 x 750.
constexpr Vec2 kMrecSize{900.f, 750.f};

QString FormatName(AdFormat format) {
    return QString::fromStdString(
        Localization::Translate(format == AdFormat::MediumRectangle ? "Ads_MediumRectangle" : "Ads_Banner"));
}
} // namespace

Ref<AdPlaceholder> AdPlaceholder::Create(AdFormat format, const Ref<GameObject>& parent) {
    auto go = GameObject::Create(format == AdFormat::MediumRectangle ? "MrecLayout" : "BannerLayout", parent);
    go->SetActive(false);
    auto placeholder = go->AddComponent<AdPlaceholder>();
    placeholder->format = format;
    return placeholder;
}

AnchoredRect AdPlaceholder::Placement() const {
    if (format == AdFormat::MediumRectangle)
        return AnchoredRect::Fixed({0.5f, 0.f}, kMrecSize, {0.f, 40.f});
    // Anchored to both bottom corners, so the width follows the parent; the zero in `sizeDelta`
    // adds nothing to it, and only the height is fixed.
    AnchoredRect strip;
    strip.anchorMin = {0.f, 0.f};
    strip.anchorMax = {1.f, 0.f};
    strip.pivot = {0.5f, 0.f};
    strip.sizeDelta = {0.f, kBannerHeight};
    return strip;
}

void AdPlaceholder::Build(QWidget& root) {
    auto* background = new FillImage(&root); // owned by the placeholder's widget
    background->SetColor(TestAdStyle::Space);
    background->SetCornerRadius(format == AdFormat::MediumRectangle ? 32.f : 0.f);
    RectTransform::Place(*background, AnchoredRect::Stretch());

    const bool mrec = format == AdFormat::MediumRectangle;
    text = TestAdStyle::AddLabel(root, {}, mrec ? 44.f : 40.f, TestAdStyle::Ink, false);
    AnchoredRect textArea = AnchoredRect::Stretch();
    // On the banner the test mark covers 20 to 320 from the left, so the text starts at 340. On
    // the rectangle the mark sits in the top corner and the text keeps even 40-unit margins.
    textArea.SetOffsetMin({mrec ? 40.f : 340.f, 10.f});
    textArea.SetOffsetMax({-40.f, -10.f});
    RectTransform::Place(*text, textArea);

    testMark = TestAdStyle::AddTestMark(root, 70.f);
    RectTransform::Place(*testMark, AnchoredRect::Fixed({0.f, 1.f}, {300.f, 70.f}, {20.f, -20.f}));
    // Applies a name that was set before the widgets were built, when Refresh had returned early.
    Refresh();
}

void AdPlaceholder::SetFilledBy(const std::string& networkName) {
    filledBy = networkName;
    Refresh();
}

void AdPlaceholder::Refresh() {
    if (!text)
        return;
    if (filledBy.empty()) {
        // The binding is dropped before the plain term is set, so that a language change cannot
        // write the old network's text over it.
        filledText.Unbind();
        text->SetTerm("Ads_Space");
        testMark->hide();
        return;
    }
    // The format name is translated inside the callback, so it changes language together with the
    // pattern.
    filledText.Bind("Ads_FromNetwork", [this](const QString& pattern) {
        if (text)
            text->SetText(pattern.arg(FormatName(format), QString::fromStdString(filledBy)));
    });
    testMark->show();
}

} // namespace tintora
