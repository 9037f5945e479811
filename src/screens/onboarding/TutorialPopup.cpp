/*
 * Builds all tutorial pages once, stacked in the same place, and afterwards only switches which
 * one is visible. Awake creates the widgets and wires the clicks, Init returns to the first page,
 * and Next moves forward; both end in ShowCurrent, which derives page visibility, dot sprites and
 * the visible button from `_index`. `pages` and `dots` run in parallel, one entry each per page.
 */
#include "screens/onboarding/TutorialPopup.h"

#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/SwitchMenu.h"
#include "screens/onboarding/ClickWiring.h"
#include "screens/onboarding/OnboardingArt.h"
#include "screens/onboarding/PopupKit.h"
#include "screens/onboarding/TermButton.h"
#include "screens/onboarding/TutorialArt.h"
#include "screens/widgets/UiFactory.h"

#include <QImage>
#include <functional>

namespace tintora {

namespace {
constexpr float SheetWidth = 940.f;
constexpr float SheetHeight = 1560.f;
constexpr float DotGap = 18.f;
constexpr float DotsBottom = 262.f;

struct TutorialPage {
    // Called once per page while the popup is built; the resulting image becomes the page's
    // sprite.
    QImage (*art)();
    const char* titleTerm;
    const char* bodyTerm;
};
} // namespace

TutorialPopup::TutorialPopup() {
    _UILayer = eUILayer::Popup;
}

void TutorialPopup::Awake() {
    // Has to come before the wiring, as it creates the three buttons that are connected below.
    Build();
    const auto self = SelfRef<TutorialPopup>();
    ClickWiring::OnClick(buttonClose, self, &TutorialPopup::Hide);
    ClickWiring::OnClick(buttonGotIt, self, &TutorialPopup::Hide);
    ClickWiring::OnClick(buttonNext, self, &TutorialPopup::Next);
}

void TutorialPopup::Build() {
    const Theme& t = Theme::Default();
    Card& sheet = PopupKit::Sheet(Widget(), {SheetWidth, SheetHeight});
    PopupKit::Title(sheet, "Tutorial_Header");
    buttonClose = &PopupKit::CloseButton(sheet);
    const TutorialPage content[] = {
        {&TutorialArt::Paint, "Tutorial_Paint_Title", "Tutorial_Paint_Body"},
        {&TutorialArt::Zoom, "Tutorial_Zoom_Title", "Tutorial_Zoom_Body"},
        {&TutorialArt::Undo, "Tutorial_Undo_Title", "Tutorial_Undo_Body"},
    };
    const float artTop = 180.f;
    const float artHeight = 600.f;
    for (const TutorialPage& page : content) {
        // Leaves 302 units of the sheet free for the dots and the button, which belong to the
        // sheet and stay put while pages change.
        auto* root = UiFactory::Add<QWidget>(sheet, UiFactory::Inset(0.f, DotsBottom + 40.f, 0.f, 0.f));
        auto* art = UiFactory::Add<FillImage>(*root, UiFactory::TopBand(artTop, artHeight, 50.f));
        art->SetPreserveAspect(true);
        art->SetSprite(OnboardingArt::SpriteOf(page.art()));
        auto* title = UiFactory::TermLabel(*root, UiFactory::TopBand(artTop + artHeight + 36.f, 90.f, 56.f),
                                           page.titleTerm, t.titleSize, QFont::Bold);
        title->SetMinFontSize(t.headingSize * 0.8f);
        auto* text =
            UiFactory::TermLabel(*root, UiFactory::TopBand(artTop + artHeight + 140.f, 320.f, 64.f),
                                 page.bodyTerm, t.bodySize, QFont::Normal, Qt::AlignHCenter | Qt::AlignTop);
        text->SetWordWrap(true);
        text->SetColor(t.textSecondary);
        pages.push_back(root);
        auto* dot = UiFactory::Add<FillImage>(
            sheet, AnchoredRect::Fixed({0.5f, 0.f}, {22.f, 22.f}, {0.f, DotsBottom}));
        // Each pass adds one page and one dot. ShowCurrent uses the same index for both lists, so
        // they must stay equally long.
        dots.push_back(dot);
    }
    // The lit dot is a wider pill, so lighting another one changes widths and the row has to be
    // laid out again.
    dotOnSprite = OnboardingArt::Pill(t.accent, 60, 22);
    dotOffSprite = OnboardingArt::Pill(t.divider, 22, 22);

    // Both buttons share this place; ShowCurrent shows one and hides the other.
    const AnchoredRect buttonPlace = AnchoredRect::Fixed({0.5f, 0.f}, {620.f, t.buttonSize}, {0.f, 72.f});
    auto* next = UiFactory::Add<TermButton>(sheet, buttonPlace);
    next->SetTerm("Tutorial_Next", t.headingSize);
    buttonNext = next;
    auto* gotIt = UiFactory::Add<TermButton>(sheet, buttonPlace);
    gotIt->SetTerm("Tutorial_GotIt", t.headingSize);
    buttonGotIt = gotIt;
    // The pages span the sheet's top; made after the close button, they would take its clicks.
    buttonClose->raise();
}

void TutorialPopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    _index = 0;
    ShowCurrent();
}

void TutorialPopup::Next() {
    // On the last page this does nothing, which keeps `_index` within `pages`: with three pages,
    // index 2 stops here.
    if (_index + 1 >= static_cast<int>(pages.size()))
        return;
    ++_index;
    ShowCurrent();
}

void TutorialPopup::ShowCurrent() {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The QPointers turn null if Qt deletes a widget, hence the checks.
        if (pages[i])
            pages[i]->setVisible(static_cast<int>(i) == _index);
        if (dots[i])
            SetDot(*dots[i], static_cast<int>(i) == _index ? dotOnSprite : dotOffSprite);
    }
    // Runs after the loop because it reads the widths that SetDot has just set.
    LayoutDots();
    const bool last = _index + 1 >= static_cast<int>(pages.size());
    if (buttonNext)
        buttonNext->setVisible(!last);
    if (buttonGotIt)
        buttonGotIt->setVisible(last);
}

void TutorialPopup::SetDot(FillImage& dot, const Ref<Sprite>& sprite) {
    dot.SetSprite(sprite);
    // The sprite's own size, a pixel a unit.
    if (sprite)
        RectTransform::Of(dot).SetSizeDelta({sprite->rect.width, sprite->rect.height});
}

void TutorialPopup::LayoutDots() {
    // Starts one gap below zero, since n dots have n - 1 gaps between them. Widths of 60, 22 and
    // 22 give 60 + 22 + 22 + 2 * 18 = 140, so the row begins at -70 and the centres fall at -40,
    // 19 and 59.
    float total = -DotGap;
    for (const auto& dot : dots)
        total += (dot ? RectTransform::Of(*dot).sizeDelta().x : 0.f) + DotGap;
    float x = -total / 2.f;
    for (const auto& dot : dots) {
        if (!dot)
            continue;
        const float w = RectTransform::Of(*dot).sizeDelta().x;
        RectTransform::Of(*dot).SetAnchoredPosition({x + w / 2.f, DotsBottom});
        x += w + DotGap;
    }
}

void TutorialPopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        Hide();
}

} // namespace tintora
