/*
 * Builds a card with a round colour button and a round brush button, and keeps them showing the
 * brush manager's state. Awake makes the widgets first, because the subscriptions and the click
 * connection set up after that use them. Start fills in the values already held, since the events
 * report just later changes. OnDestroy ends the three subscriptions.
 */
#include "screens/brushes/LessToolPanel.h"

#include "colour/SurfaceButton.h"
#include "colour/SwatchFace.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "painting/BrushConfigs.h"
#include "painting/BrushManager.h"
#include "save/GameData.h"
#include "screens/brushes/SheetBackground.h"

namespace tintora {

namespace {
constexpr float kButtonSize = 136.f;
}

void LessToolPanel::Awake() {
    Build();
    colorToken = BrushManager::OnColorChanged().Subscribe([this](Color c) {
        if (rawImageColor)
            rawImageColor->SetColor(c);
    });
    textureToken = BrushManager::OnTextureChanged().Subscribe([this](const Ref<Texture2D>& t) {
        if (rawImageColor)
            rawImageColor->SetTexture(t);
    });
    brushToken = BrushManager::OnBrushChanged().Subscribe([this] { ShowCurrentBrush(); });
    // The target is looked up at the click, not here, so the screen may set buttonMoreBrush after
    // Awake. A disabled target ignores click().
    QObject::connect(buttonBrush, &QAbstractButton::clicked, [this] {
        if (buttonMoreBrush)
            buttonMoreBrush->click();
    });
}

void LessToolPanel::Start() {
    rawImageColor->SetColor(GameData::I().CurrentColor());
    rawImageColor->SetTexture(GameData::I().CurrentTexture());
    ShowCurrentBrush();
}

// The handlers capture this, so they must be gone from the static events before the panel is.
void LessToolPanel::OnDestroy() {
    BrushManager::OnColorChanged().Unsubscribe(colorToken);
    BrushManager::OnTextureChanged().Unsubscribe(textureToken);
    BrushManager::OnBrushChanged().Unsubscribe(brushToken);
}

// Without configs, or without an entry for the current type, the icon shown before stays.
void LessToolPanel::ShowCurrentBrush() {
    const Ref<BrushConfigs> configs = BrushConfigs::I();
    const BrushConfig* config = configs ? configs->Find(BrushManager::CurrentBrushType()) : nullptr;
    if (config && imgBrushIcon)
        imgBrushIcon->SetSprite(config->icon);
}

void LessToolPanel::Build() {
    const Theme& t = Theme::Default();
    QWidget& bar = Widget();
    bar.setObjectName(QStringLiteral("LessToolPanel"));
    // Everything below is owned by the bar's widget.
    auto* card = new SheetBackground(&bar);
    RectTransform::Place(*card, AnchoredRect::Stretch());

    auto* color = new SurfaceButton(card);
    color->setObjectName(QStringLiteral("LessColor"));
    color->SetAccessibleTerm("Colors_Title");
    color->SetRadius(kButtonSize / 2.f);
    // The card's face starts shadowUnits (18) below the widget's top, so its middle lies 9 units
    // lower than the widget's; the offset centres the button on the face.
    RectTransform::Place(*color, AnchoredRect::Fixed({0.f, 0.5f}, {kButtonSize, kButtonSize},
                                                     {40.f, -SheetBackground::shadowUnits / 2.f}));
    rawImageColor = new SwatchFace(color);
    RectTransform::Place(*rawImageColor, AnchoredRect::Inset(14.f, 14.f, 14.f, 14.f));
    // The swatch covers the button's middle and would otherwise take the presses meant for it.
    rawImageColor->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonColor = color;

    auto* brush = new SurfaceButton(card);
    brush->setObjectName(QStringLiteral("LessBrush"));
    brush->SetAccessibleTerm("A11y_MoreBrushes");
    brush->SetRadius(kButtonSize / 2.f);
    brush->SetColor(t.accentSoft);
    brush->SetShadow(false);
    // 208 is the colour button's 40 plus its width of 136 plus a gap of 32.
    RectTransform::Place(*brush, AnchoredRect::Fixed({0.f, 0.5f}, {kButtonSize, kButtonSize},
                                                     {208.f, -SheetBackground::shadowUnits / 2.f}));
    imgBrushIcon = new FillImage(brush);
    imgBrushIcon->SetPreserveAspect(true);
    RectTransform::Place(*imgBrushIcon, AnchoredRect::Inset(20.f, 20.f, 20.f, 20.f));
    imgBrushIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttonBrush = brush;
}

} // namespace tintora
