#include "colour/ColorItem.h"

#include "colour/ColorEvents.h"
#include "colour/ColorMenuHost.h"
#include "colour/SwatchFace.h"
#include "engine/ui/RectTransform.h"
#include "save/GameData.h"

namespace tintora {

ColorItem::ColorItem(QWidget* parent, int index) : SwatchButton(parent), indexOnColorPack(index) {
    image = face;
    selectedObject = ring;
    connect(this, &QAbstractButton::clicked, this, [this] { OnTap(); });
    refreshSubscription =
        EventSubscription<>(ColorEvents::Current().refreshColorPack, [this] { RefreshMarker(); });
}

void ColorItem::SetColor(const std::shared_ptr<ColorConfig>& c, const std::shared_ptr<ColorPack>& pack) {
    if (!selectedObject)
        return;
    packConfig = pack;
    config = c;
    // A palette shorter than the page leaves its last slots empty.
    setVisible(static_cast<bool>(c));
    color = c ? c->color : Color::Clear();
    if (c && c->texture) {
        image->SetTexture(c->texture);
        image->SetColor(Color::White());
    } else {
        image->SetTexture({});
        image->SetColor(color);
    }
    NameAfter(color, c && c->texture);
    SetSelected(false);
}

void ColorItem::SetSelected(bool isSelected) {
    if (selectedObject)
        selectedObject->setVisible(isSelected);
}

bool ColorItem::IsSelected() const {
    return selectedObject && !selectedObject->isHidden();
}

void ColorItem::RefreshMarker() {
    if (!selectedObject)
        return;
    const GameData& gameData = GameData::I();
    SetSelected(packConfig && gameData.IndexOnColorPack() == indexOnColorPack &&
                gameData.CurrentColorPackId() == packConfig->packId);
}

void ColorItem::OnTap() {
    // An empty slot of a custom palette paints nothing: it is no colour to choose.
    if (!config || !packConfig || GameData::IsSameSwatch(*config, ColorConfig{}))
        return;
    // The host may rebuild the strip; keep this swatch's data for the steps below.
    const auto pack = packConfig;
    const int slot = indexOnColorPack;
    if (auto host = ColorMenuHost::Current())
        host->OnSelectColor(*this);
    GameData& gameData = GameData::I();
    gameData.SetCurrentPackType(pack->type);
    gameData.SetCurrentColorPackId(pack->packId);
    gameData.SetCurrentColorPackIdName(pack->name);
    gameData.SetIndexOnColorPack(slot);
    ColorEvents::OnRefreshColorPack().Raise();
}

} // namespace tintora
