/*
 * Builds one palette row and turns taps on it into changes of the saved selection, the strip and
 * the page. Build creates the widgets; SetData can then point them at one palette after another,
 * with RefreshSwatches and RefreshMarker passing colours and selection state down to the slots.
 * The selection lives in GameData, not in the row: OnColorSelected writes it, and the markers are
 * worked out from it again on each refresh.
 */
#include "colour/ColorPageItem.h"

#include "colour/ColorEvents.h"
#include "colour/ColorMenuHost.h"
#include "colour/ColorPage.h"
#include "colour/ColorPageColorItem.h"
#include "colour/NewPalettePopup.h"
#include "colour/PaletteName.h"
#include "colour/RowCell.h"
#include "colour/SelectionRing.h"
#include "colour/SurfaceButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/UIManager.h"
#include "save/GameData.h"

namespace tintora {

ColorPageItem::ColorPageItem(QWidget* parent) : QWidget(parent) {}

// Make calls this after the constructor has finished, so HasEditButton() reaches a subclass's
// override; called from the constructor it would give this class's false.
void ColorPageItem::Build() {
    const Theme& t = Theme::Default();
    button = new SurfaceButton(this);
    button->setObjectName(QStringLiteral("Row"));
    RectTransform::Place(*button, AnchoredRect::Stretch());
    connect(button, &QAbstractButton::clicked, this, [this] { OnFocus(); });

    selectedObject = new SelectionRing(this, false, t.cardRadius);
    AnchoredRect ring = AnchoredRect::Stretch();
    ring.sizeDelta = {-4.f, -4.f};
    RectTransform::Place(*selectedObject, ring);
    selectedObject->hide();

    // Inside the row's button, so that the button reads the palette's name.
    textName = new TextLabel(button);
    // Clicks on the text must pass through to the row's button, or tapping the name would not
    // focus the palette.
    textName->setAttribute(Qt::WA_TransparentForMouseEvents);
    textName->SetFontSize(t.bodySize);
    textName->SetMinFontSize(30.f);
    textName->SetWeight(QFont::DemiBold);
    textName->SetColor(t.textPrimary);
    textName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AnchoredRect name = AnchoredRect::Stretch();
    name.anchorMin = {0.f, 1.f};
    name.pivot = {0.5f, 1.f};
    // The width is the row's less 218 and the centre moves 65 to the left, which leaves 109 - 65 =
    // 44 units free on the left and 109 + 65 = 174 on the right, beside the corner button.
    name.sizeDelta = {-2.f * 44.f - 130.f, 70.f};
    name.anchoredPosition = {-65.f, -26.f};
    RectTransform::Place(*textName, name);

    // Plus and edit buttons get the same place; the plus stays hidden unless SetData receives a
    // Recent palette.
    auto corner = [&](const char* icon) {
        auto* b = new RoundButton(this, RoundButton::Style::Tonal);
        b->SetIconName(icon);
        AnchoredRect r = AnchoredRect::Fixed({1.f, 1.f}, {96.f, 96.f}, {-30.f, -18.f});
        RectTransform::Place(*b, r);
        return b;
    };
    buttonPlus = corner("plus");
    buttonPlus->setObjectName(QStringLiteral("Plus"));
    buttonPlus->SetAccessibleTerm("Colors_SaveAsNewPalette");
    plusTip.Bind("Colors_SaveAsNewPalette", [this](const QString& text) { buttonPlus->setToolTip(text); });
    buttonPlus->hide();
    connect(buttonPlus, &QAbstractButton::clicked, this, [this] { OnSaveRecent(); });
    if (HasEditButton()) {
        buttonEdit = corner("pencil");
        buttonEdit->setObjectName(QStringLiteral("Edit"));
        buttonEdit->SetAccessibleTerm("Palette_Edit");
        connect(buttonEdit, &QAbstractButton::clicked, this, [this] {
            if (auto page = ColorPage::I())
                page->ShowConfirmEdit(pack);
        });
    }

    auto* swatches = new QWidget(this);
    swatches->setObjectName(QStringLiteral("Swatches"));
    AnchoredRect strip = AnchoredRect::Stretch();
    strip.anchorMax = {1.f, 0.f};
    strip.pivot = {0.5f, 0.f};
    // The strip covers 24 to 136 units above the row's bottom. The name ends at 236 - 26 - 70 =
    // 140, so 4 units stay between them; a change to RowHeight moves this gap.
    strip.sizeDelta = {-2.f * 26.f, 112.f};
    strip.anchoredPosition = {0.f, 24.f};
    RectTransform::Place(*swatches, strip);
    for (int i = 0; i < SlotCount; ++i) {
        auto* slot = new ColorPageColorItem(swatches, i);
        RectTransform::Place(*slot, RowCell(i, SlotCount));
        items.emplace_back(slot);
    }

    refreshSubscription =
        EventSubscription<>(ColorEvents::Current().refreshColorPack, [this] { RefreshMarker(); });
}

void ColorPageItem::SetData(const std::shared_ptr<tintora::ColorPack>& colorPack) {
    // Dropped whatever the new type is: a row that showed the recent colours must stop redrawing
    // for them once it has another palette.
    updateSubscription.Reset();
    if (colorPack && colorPack->type == ColorPackType::Recent) {
        // The aliasing shared_ptr points at OnUpdate but shares ownership of the whole palette, so
        // the event cannot outlive the object it is a member of.
        updateSubscription = EventSubscription<>(std::shared_ptr<Event<>>(colorPack, &colorPack->OnUpdate),
                                                 [this] { RefreshSwatches(); });
    }
    pack = colorPack;
    if (textName)
        PaletteName::Show(*textName, pack.get());
    RefreshSwatches();
    if (buttonPlus)
        buttonPlus->setVisible(pack && pack->type == ColorPackType::Recent);
}

void ColorPageItem::RefreshSwatches() {
    for (size_t i = 0; i < items.size(); ++i) {
        // Slots beyond the palette's colours get null, which clears what an earlier palette left
        // there: with 3 colours, slots 0 to 2 are filled and the rest emptied. Without a palette
        // every slot is emptied.
        if (items[i])
            items[i]->SetData(pack && i < pack->colors.size() ? pack->colors[i] : nullptr, this);
    }
    RefreshMarker();
}

void ColorPageItem::RefreshMarker() {
    const GameData& gameData = GameData::I();
    if (selectedObject)
        selectedObject->setVisible(pack && gameData.CurrentColorPackId() == pack->packId);
    for (auto& item : items) {
        if (item)
            item->RefreshMarker();
    }
}

void ColorPageItem::OnFocus() {
    if (!pack)
        return;
    // A copy of the pointer, so the palette stays alive through both calls even if one of them
    // gives this row other data.
    const auto keep = pack;
    if (auto host = ColorMenuHost::Current())
        host->FocusColorPack(keep, false);
    if (auto page = ColorPage::I())
        page->AnnounceClosed();
}

void ColorPageItem::OnColorSelected(ColorPageColorItem& item) {
    if (!pack)
        return;
    const auto keep = pack;
    GameData& gameData = GameData::I();
    // Slot and palette id are saved before the host is told, so markers redrawn during its calls
    // already match the new choice.
    gameData.SetIndexOnColorPack(item.IndexOnColorPack());
    gameData.SetCurrentColorPackId(keep->packId);
    if (auto host = ColorMenuHost::Current()) {
        host->FocusColorPack(keep, true);
        host->OnSelectColor(item);
    }
    if (auto page = ColorPage::I())
        page->Close();
}

void ColorPageItem::OnSaveRecent() {
    GameData& gameData = GameData::I();
    const auto recent = gameData.GetRecentPack();
    if (!recent)
        return;
    const std::string id = gameData.GetNewPackId();
    // The popup gets a separate palette with its own id, type and name; the recent colours
    // themselves are left as they are.
    auto copy = recent->DeepCopy();
    copy->packId = id;
    copy->type = ColorPackType::Custom;
    copy->name = PaletteName::NewPaletteName(id);
    UIManager::Show(NewPalettePopup::Name, {copy});
}

} // namespace tintora
