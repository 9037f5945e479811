/*
 * Builds one of two widget trees, chosen by the layer the screen has when it wakes: a paged full
 * screen or a dialog over a scrim. The template functions run first and settle that layer, then
 * Awake calls the matching builder, and the back key later reads the same layer. Both builders
 * place widgets through Add and Label, and take colours, radii and text sizes from the default
 * theme. Siblings made later draw above earlier ones, so backgrounds come first.
 */
#include "framework/SampleMenu.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/UITemplates.h"

namespace tintora {

namespace {

// Every widget below is owned by its Qt parent, the screen's widget tree.
template <class W> W* Add(QWidget& parent, const AnchoredRect& placement) {
    auto* w = new W(&parent);
    RectTransform::Place(*w, placement);
    return w;
}

TextLabel* Label(QWidget& parent, const AnchoredRect& at, const QString& text, float size,
                 QFont::Weight weight, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = Add<TextLabel>(parent, at);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetWeight(weight);
    label->SetAlignment(align);
    return label;
}

} // namespace

void SampleMenu::RegisterTemplates() {
    UITemplates::Register<SampleMenu>("SampleMenu");
    // UIManager looks up its data path followed by the identifier, so a path of "UI/" opens this
    // one as "SamplePopup".
    UITemplates::Register("UI/SamplePopup", [](const Ref<GameObject>& object) -> Ref<BaseMenu> {
        auto menu = object->AddComponent<SampleMenu>();
        // Must be set before the object is activated, because Awake picks the builder from it.
        menu->_UILayer = eUILayer::Popup;
        return menu;
    });
}

void SampleMenu::Awake() {
    if (_UILayer == eUILayer::Popup)
        BuildPopup();
    else
        BuildFullScreen();
}

void SampleMenu::HandleAndroidBack() {
    ++backCount;
    // A full screen only counts the key and stays open.
    if (_UILayer == eUILayer::Popup)
        Hide();
}

// The top bands stack by distance from the top and height: the title spans 96 to 192, the caption
// 196 to 256, the pager 320 to 1040, the progress card 1080 to 1380 and the field 1410 to 1538.
// Changing one height means moving those below it.
void SampleMenu::BuildFullScreen() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    Add<FillImage>(root, AnchoredRect::Stretch())->SetColor(t.background);

    Label(root, AnchoredRect::TopBand(96.f, 96.f, t.margin), QStringLiteral("Tintora"), t.titleSize,
          QFont::Bold);
    Label(root, AnchoredRect::TopBand(196.f, 60.f, t.margin),
          QStringLiteral("Pick a picture and start colouring"), t.captionSize, QFont::Normal)
        ->SetColor(t.textSecondary);
    auto* settings = Add<RoundButton>(
        root, AnchoredRect::Fixed({1.f, 1.f}, {t.buttonSize, t.buttonSize}, {-t.margin, -72.f}));
    settings->SetStyle(RoundButton::Style::Surface);
    settings->SetIconName("gear");

    // A paged row of category cards.
    pages = Add<PageView>(root, AnchoredRect::TopBand(320.f, 720.f, 0.f));
    const char* names[] = {"Animals", "Flowers", "Mandalas"};
    const Color tints[] = {{1.f, 0.80f, 0.55f, 1.f}, {0.98f, 0.67f, 0.76f, 1.f}, {0.62f, 0.80f, 0.98f, 1.f}};
    // One index reads both arrays, so a new category needs a name, a tint and a higher bound.
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(); // the page view takes it over
        pages->AddPage(page);
        auto* card = Add<Card>(*page, AnchoredRect::Inset(t.margin, 16.f, t.margin, 16.f));
        auto* art = Add<FillImage>(*card, AnchoredRect::Inset(40.f, 240.f, 40.f, 40.f));
        art->SetColor(tints[i]);
        art->SetCornerRadius(t.cardRadius - 8.f);
        Label(*card, AnchoredRect::TopBand(520.f, 80.f, 56.f), QString::fromLatin1(names[i]), t.headingSize,
              QFont::DemiBold);
        // Ends at 590 + 56 = 646, inside the 688 units (720 less 16 twice) of a card on a
        // full-height page.
        Label(*card, AnchoredRect::TopBand(590.f, 56.f, 56.f), QStringLiteral("24 pictures"), t.captionSize,
              QFont::Normal)
            ->SetColor(t.textSecondary);
    }

    // Progress: a card with a bar and a ring.
    auto* progress = Add<Card>(root, AnchoredRect::TopBand(1080.f, 300.f, t.margin - 12.f));
    Label(*progress, AnchoredRect::TopBand(56.f, 64.f, 64.f), QStringLiteral("Today's painting"), t.bodySize,
          QFont::DemiBold);
    auto* track = Add<FillImage>(*progress, AnchoredRect::TopBand(160.f, 36.f, 64.f));
    track->SetColor(t.surfaceVariant);
    track->SetCornerRadius(18.f);
    auto* bar = Add<FillImage>(*track, AnchoredRect::Stretch());
    bar->SetColor(t.accent);
    bar->SetCornerRadius(18.f);
    bar->SetFillMethod(FillImage::FillMethod::Horizontal);
    bar->SetFillAmount(0.65f);
    auto* ringTrack =
        Add<FillImage>(*progress, AnchoredRect::Fixed({1.f, 0.5f}, {150.f, 150.f}, {-56.f, 8.f}));
    ringTrack->SetColor(t.accentSoft);
    // Half of 150, which turns the square into a disc; the hole's 50 does the same for 100.
    ringTrack->SetCornerRadius(75.f);
    auto* ring = Add<FillImage>(*ringTrack, AnchoredRect::Stretch());
    ring->SetColor(t.accent);
    ring->SetCornerRadius(75.f);
    ring->SetFillMethod(FillImage::FillMethod::Radial360);
    ring->SetFillOrigin(2);
    // Keep in step with the fixed "75%" text below.
    ring->SetFillAmount(0.75f);
    // Laid over the middle of the fill, it leaves a ring (150 - 100) / 2 = 25 units wide.
    auto* hole = Add<FillImage>(*ringTrack, AnchoredRect::Fixed({0.5f, 0.5f}, {100.f, 100.f}));
    hole->SetColor(t.surface);
    hole->SetCornerRadius(50.f);
    Label(*hole, AnchoredRect::Stretch(), QStringLiteral("75%"), t.captionSize * 0.8f, QFont::DemiBold,
          Qt::AlignCenter);
    // Makes room for the ring: the width becomes the card's less 328, and the shift by -100 keeps
    // the left inset at 328 / 2 - 100 = 64 while the right one grows to 264. The ring takes 56 +
    // 150 = 206 of that.
    RectTransform::Of(*track).SetSizeDelta({-2.f * 64.f - 200.f, 36.f});
    RectTransform::Of(*track).SetAnchoredPosition({-100.f, -160.f});

    auto* field = Add<TextField>(root, AnchoredRect::TopBand(1410.f, 128.f, t.margin));
    field->setPlaceholderText(QStringLiteral("Name your palette"));

    // The action row: large round touch targets.
    const float y = 120.f;
    // The three buttons share y above the bottom edge and differ in anchor: left, centre, right.
    auto* undo =
        Add<RoundButton>(root, AnchoredRect::Fixed({0.f, 0.f}, {t.buttonSize, t.buttonSize}, {t.margin, y}));
    undo->SetStyle(RoundButton::Style::Tonal);
    undo->SetIconName("arrow-counterclockwise");
    auto* paint = Add<RoundButton>(root, AnchoredRect::Fixed({0.5f, 0.f}, {520.f, t.buttonSize}, {0.f, y}));
    paint->SetIconName("brush");
    paint->SetCaption(QStringLiteral("Start painting"));
    auto* share =
        Add<RoundButton>(root, AnchoredRect::Fixed({1.f, 0.f}, {t.buttonSize, t.buttonSize}, {-t.margin, y}));
    share->SetStyle(RoundButton::Style::Surface);
    share->SetIconName("share");
}

// Leaves pages null, since a popup has no pager.
void SampleMenu::BuildPopup() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    Add<FillImage>(root, AnchoredRect::Stretch())->SetColor(t.scrim);
    auto* panel = Add<Card>(root, AnchoredRect::Fixed({0.5f, 0.5f}, {900.f, 640.f}));
    panel->SetRadius(t.popupRadius);
    Label(*panel, AnchoredRect::TopBand(72.f, 80.f, 72.f), QStringLiteral("Enjoying Tintora?"), t.headingSize,
          QFont::Bold, Qt::AlignCenter);
    auto* body = Label(*panel, AnchoredRect::TopBand(170.f, 180.f, 88.f),
                       QStringLiteral("Tell us what you think — it helps us make more pictures for you."),
                       t.bodySize, QFont::Normal, Qt::AlignCenter);
    body->SetWordWrap(true);
    body->SetColor(t.textSecondary);
    // Two 340-wide buttons centred 190 either side of the middle leave a 40-unit gap, as 190 - 170
    // = 20 on each side.
    auto* later =
        Add<RoundButton>(*panel, AnchoredRect::Fixed({0.5f, 0.f}, {340.f, t.buttonSize}, {-190.f, 80.f}));
    later->SetStyle(RoundButton::Style::Tonal);
    later->SetCaption(QStringLiteral("Later"));
    auto* rate =
        Add<RoundButton>(*panel, AnchoredRect::Fixed({0.5f, 0.f}, {340.f, t.buttonSize}, {190.f, 80.f}));
    rate->SetCaption(QStringLiteral("Rate us"));
}

} // namespace tintora
