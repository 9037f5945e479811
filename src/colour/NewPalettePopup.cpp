/*
 * Builds the palette editor's widgets in code and routes picker, slot and name events into one
 * shared colour state (h, s, v) and one working copy of a palette. Awake builds the tree and
 * connects the handlers, and Init loads a palette into the slots. From then on each picker handler
 * stores its own component, passes it to the sliders that depend on it and ends in
 * UpdateAllPreview, which refreshes the pickers and the chosen slot. Edits reach the palette that
 * was passed in only through OnSave.
 */
#include "colour/NewPalettePopup.h"

#include "base/GameHelper.h"
#include "colour/ColorPage.h"
#include "colour/ColorSubPage.h"
#include "colour/ColorWheel.h"
#include "colour/GradientGenerator.h"
#include "colour/NewPaletteColorItem.h"
#include "colour/SwatchFace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/UITemplates.h"
#include "save/GameData.h"

#include <QPointer>

namespace tintora {

namespace {
constexpr float kCardWidth = 1000.f;
constexpr float kCardHeight = 1720.f;
constexpr float kWheelSize = 540.f;

// The anchor is the parent's top centre and y runs up, so a distance down from the top becomes a
// negative offset: top 56 gives y = -56.
AnchoredRect FromTop(Vec2 size, float top, float x = 0.f) {
    AnchoredRect r = AnchoredRect::Fixed({0.5f, 1.f}, size, {x, -top});
    return r;
}

// Calls `apply(widget)` now and whenever the language changes, for `widget`'s life.
template <class W, class F> void OnLanguage(W& widget, F apply) {
    // The QPointer turns null when the widget is destroyed, so a late call of run does nothing.
    const QPointer<W> target(&widget);
    auto run = [target, apply] {
        if (target)
            apply(*target);
    };
    run();
    const auto token = Localization::Changed().Subscribe(run);
    // Ends the subscription with the widget, so dead callbacks do not pile up on the language
    // event. The token is captured by value because this function has returned by then.
    QObject::connect(&widget, &QObject::destroyed, [token] { Localization::Changed().Unsubscribe(token); });
}

QString Text(const char* term) {
    return QString::fromStdString(Localization::Translate(term));
}

// The box has the same 880-unit width and centre as the name field and the slot grid, so their
// left edges line up. The parent widget owns the label.
TextLabel* Caption(QWidget& parent, const char* term, float top) {
    const Theme& t = Theme::Default();
    auto* label = new TextLabel(&parent);
    label->SetTerm(term);
    label->SetFontSize(t.captionSize);
    label->SetWeight(QFont::DemiBold);
    label->SetColor(t.textSecondary);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    RectTransform::Place(*label, FromTop({880.f, 50.f}, top));
    return label;
}
} // namespace

void NewPalettePopup::RegisterTemplate() {
    UITemplates::Register(std::string(UITemplates::DefaultFolder) + Name,
                          [](const Ref<GameObject>& object) -> Ref<BaseMenu> {
                              // The factory adds the component to the object it is handed and sets
                              // its layer before returning it.
                              auto popup = object->AddComponent<NewPalettePopup>();
                              popup->_UILayer = eUILayer::Popup;
                              return popup;
                          });
}

void NewPalettePopup::Awake() {
    // Has to come first: everything below uses the pickers, buttons and slots that Build creates.
    Build();
    // The pickers start from the composed colour's hue; the wheel reports the hue it actually
    // chose (a quarter turn before the one asked for), which becomes the editor's hue.
    colorWheel->SetColor(h);
    // Full progress on both sliders matches the initial s = 1 and v = 1. The handlers are
    // subscribed only after these starting values are set.
    gradient1->SetProgress(1.f);
    gradient2->SetProgress(1.f);
    gradient1->SetMainColor(Color::HSVToRGB(h, s, v), false);
    gradient2->SetMainColor(Color::HSVToRGB(h, s, v), false);
    h = colorWheel->hue;

    QObject::connect(buttonClose, &QAbstractButton::clicked, [this] { OnClose(); });
    QObject::connect(buttonSave, &QAbstractButton::clicked, [this] { OnSave(); });
    colorWheel->OnColorChanged.Subscribe([this](Color c) { OnHueChanged(c); });
    // gradient1 is the brightness slider and drives v; gradient2 is the saturation slider and
    // drives s.
    gradient1->OnProgressChanged.Subscribe([this](float f) { OnValueChanged(f); });
    gradient2->OnProgressChanged.Subscribe([this](float f) { OnSaturationChanged(f); });
    QObject::connect(textPatternName, &QLineEdit::textChanged,
                     [this](const QString& text) { OnNameChanged(text); });
    for (auto& item : items) {
        // Each lambda keeps its own guarded pointer by value, so it stays tied to its slot and
        // does not depend on the vector's storage.
        QPointer<NewPaletteColorItem> slot = item;
        QObject::connect(item, &QAbstractButton::clicked, [this, slot] {
            if (slot)
                OnSlotTapped(*slot);
        });
    }
}

// Positions are fixed distances from the card's top, so changing one height means moving what
// follows by hand: name 56 to 184, slots 214 to 514, wheel 548 to 1088, brightness caption and
// slider 1116 to 1266, saturation caption and slider 1290 to 1440.
void NewPalettePopup::Build() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("NewPalettePopup"));
    // Created before the card, so Qt stacks it underneath.
    auto* scrim = new FillImage(&root);
    scrim->SetColor(t.scrim);
    RectTransform::Place(*scrim, AnchoredRect::Stretch());

    auto* card = new Card(&root);
    card->setObjectName(QStringLiteral("Card"));
    card->SetRadius(t.popupRadius);
    RectTransform::Place(*card, AnchoredRect::Fixed({0.5f, 0.5f}, {kCardWidth, kCardHeight}));

    textPatternName = new TextField(card);
    textPatternName->setObjectName(QStringLiteral("Name"));
    OnLanguage(*textPatternName, [](TextField& f) {
        f.setPlaceholderText(Text("Palette_Name"));
        f.setAccessibleName(Text("Palette_Name"));
    });
    textPatternName->setMaxLength(40);
    RectTransform::Place(*textPatternName, FromTop({880.f, 128.f}, 56.f));

    // Two rows of five slotGrid.
    auto* slotGrid = new QWidget(card);
    slotGrid->setObjectName(QStringLiteral("Slots"));
    RectTransform::Place(*slotGrid, FromTop({880.f, 300.f}, 214.f));
    for (int k = 0; k < SlotCount; ++k) {
        auto* slot = new NewPaletteColorItem(slotGrid);
        // Row 0 takes the upper half because anchors count up from the bottom. For k = 7, row 1
        // and column 2 give 0.4 to 0.6 across and 0 to 0.5 up. This grid has room for ten slots.
        const int row = k / 5;
        const int col = k % 5;
        AnchoredRect cell = AnchoredRect::Stretch();
        cell.anchorMin = {static_cast<float>(col) / 5.f, row == 0 ? 0.5f : 0.f};
        cell.anchorMax = {static_cast<float>(col + 1) / 5.f, row == 0 ? 1.f : 0.5f};
        RectTransform::Place(*slot, cell);
        items.emplace_back(slot);
    }

    // Each picker is a child object of the popup, while its widget sits inside the card, so both
    // parents have to be set.
    const Ref<GameObject> self = GetGameObjectRef();
    colorWheel = GameObject::Create("ColorWheel", self)->AddComponent<ColorWheel>();
    colorWheel->SetParentWidget(card);
    RectTransform::Place(colorWheel->Widget(), FromTop({kWheelSize, kWheelSize}, 548.f));
    // 80 percent of the wheel's half-width: 270 * 0.8 = 216 units.
    colorWheel->dotRadius = static_cast<int>(kWheelSize * 0.5f * 0.8f);
    // SwatchFace lets mouse events through, so the disc in the middle does not block the wheel's
    // own input.
    auto* preview = new SwatchFace(&colorWheel->Widget());
    preview->setObjectName(QStringLiteral("Preview"));
    preview->SetBorder(10.f, Color::White());
    RectTransform::Place(*preview, AnchoredRect::Fixed({0.5f, 0.5f}, {170.f, 170.f}));
    colorWheel->imgColorPreview = preview;

    Caption(*card, "Palette_Brightness", 1116.f);
    gradient1 = GameObject::Create("Brightness", self)->AddComponent<GradientGenerator>();
    gradient1->gradientType = GradientType::Brightness;
    gradient1->SetParentWidget(card);
    RectTransform::Place(gradient1->Widget(), FromTop({900.f, 100.f}, 1166.f));

    Caption(*card, "Palette_Saturation", 1290.f);
    gradient2 = GameObject::Create("Saturation", self)->AddComponent<GradientGenerator>();
    gradient2->gradientType = GradientType::Saturation;
    gradient2->SetParentWidget(card);
    RectTransform::Place(gradient2->Widget(), FromTop({900.f, 100.f}, 1340.f));

    buttonClose = new RoundButton(card, RoundButton::Style::Tonal);
    buttonClose->setObjectName(QStringLiteral("Close"));
    OnLanguage(*buttonClose,
               [](RoundButton& b) { b.SetCaption(Text("Palette_Close"), Theme::Default().bodySize); });
    // Two 420-unit buttons centred 225 units either side of the middle leave a gap of 30 units.
    RectTransform::Place(*buttonClose,
                         AnchoredRect::Fixed({0.5f, 0.f}, {420.f, t.buttonSize}, {-225.f, 64.f}));
    buttonSave = new RoundButton(card, RoundButton::Style::Filled);
    buttonSave->setObjectName(QStringLiteral("Save"));
    buttonSave->SetIconName("check");
    OnLanguage(*buttonSave,
               [](RoundButton& b) { b.SetCaption(Text("Palette_Save"), Theme::Default().bodySize); });
    RectTransform::Place(*buttonSave, AnchoredRect::Fixed({0.5f, 0.f}, {420.f, t.buttonSize}, {225.f, 64.f}));
}

void NewPalettePopup::Start() {
    UpdateAllPreview();
}

// Empty parameters leave the palette, its copy and the slots as they were. A null palette clears
// the name and the slots.
void NewPalettePopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    if (initParams.empty())
        return;
    const auto* given = ParamAt<std::shared_ptr<ColorPack>>(initParams, 0);
    pack = given ? *given : nullptr;
    // Replaced before setText below, because a changed text reaches OnNameChanged, which writes
    // into copyOfPack; with the old order the previous copy would take the new name.
    copyOfPack = pack ? pack->DeepCopy() : nullptr;
    if (textPatternName)
        textPatternName->setText(pack ? QString::fromStdString(pack->name) : QString());
    for (size_t k = 0; k < items.size(); ++k) {
        if (!items[k])
            continue;
        // Slots past the end of the copy's colours get null: with 4 colours, slots 0 to 3 are
        // filled and the rest have no data.
        items[k]->SetData(copyOfPack && k < copyOfPack->colors.size() ? copyOfPack->colors[k] : nullptr);
        // No slot is chosen at the start of an opening.
        items[k]->SetSelected(false);
    }
    // Without this, the next picker change would still write its colour into the slot chosen in
    // the previous opening.
    currentItem = nullptr;
    currentColorConfig = nullptr;
}

Color NewPalettePopup::ComposedColor() const {
    return Color::HSVToRGB(h, s, v);
}

// Common last step of the picker handlers. A chosen slot takes the colour at once, which makes
// dragging a picker a live edit. The pickers are used without a null check, so Build must have
// run.
void NewPalettePopup::UpdateAllPreview() {
    const Color c = ComposedColor();
    Color::RGBToHSV(c, h, s, v);
    gradient1->ForcePreviewColor(c);
    gradient2->ForcePreviewColor(c);
    colorWheel->ForcePreviewColor(c);
    if (currentItem)
        currentItem->SetColor(c);
}

void NewPalettePopup::OnHueChanged(const Color& pureHue) {
    gradient1->SetMainColor(pureHue, false);
    gradient2->SetMainColor(pureHue, false);
    // The hue is read from the wheel, not worked out from pureHue, and must be stored before
    // UpdateAllPreview composes the colour from it.
    h = colorWheel->hue;
    UpdateAllPreview();
}

void NewPalettePopup::OnValueChanged(float value) {
    v = value;
    // Brightness changes how the saturation slider looks, so it goes to gradient2. Passing back
    // its own middleColor keeps the base colour, and doing so after the assignment lets the call
    // see the new brightness.
    gradient2->brightness = value;
    gradient2->SetMainColor(gradient2->middleColor, false);
    UpdateAllPreview();
}

void NewPalettePopup::OnSaturationChanged(float value) {
    s = value;
    // Mirror of OnValueChanged: the saturation goes to the brightness slider, again before its
    // colour is set.
    gradient1->saturation = value;
    gradient1->SetMainColor(gradient1->middleColor, false);
    UpdateAllPreview();
}

// A tap gives the slot the editor's current colour; the pickers do not move to the colour the slot
// had. All slots are deselected before this one is selected, so at most one is marked.
void NewPalettePopup::OnSlotTapped(NewPaletteColorItem& item) {
    currentColorConfig = item.GetColorConfig();
    item.SetPlus(false);
    for (auto& other : items) {
        if (other)
            other->SetSelected(false);
    }
    currentItem = &item;
    item.SetSelected(true);
    item.SetColor(GameHelper::GetRGBColor(colorWheel->mainColor, s, v));
}

void NewPalettePopup::OnNameChanged(const QString& text) {
    if (copyOfPack)
        copyOfPack->name = text.toStdString();
}

// Needs both the palette and its copy; without them it only hides the popup. The existing pack
// object is updated in place, so others sharing it see the new name and colours.
void NewPalettePopup::OnSave() {
    if (pack && copyOfPack) {
        pack->name = copyOfPack->name;
        pack->colors = copyOfPack->colors;
        const bool added = GameData::I().SavePack(pack);
        // The palette is already stored at this point, so a missing page or tab only skips the row
        // update. The result of SavePack decides between a new row and refreshing the present one.
        if (auto page = ColorPage::I(); page && !page->pages.empty() && page->pages[ColorPage::CustomTab]) {
            if (added)
                page->pages[ColorPage::CustomTab]->AddPack(pack);
            else
                page->pages[ColorPage::CustomTab]->RefreshPack(pack);
        }
    }
    Hide();
}

// Nothing is written back, so pack keeps its name and colours; the next Init with parameters
// replaces the copy.
void NewPalettePopup::OnClose() {
    Hide();
}

} // namespace tintora
