/*
 * Shows one swatch of a palette row and marks it when it is the saved choice. The row supplies the
 * palette through SetData and receives the tap, so this class saves nothing itself.
 */
#include "colour/ColorPageColorItem.h"

#include "colour/ColorMenuHost.h"
#include "colour/ColorPageItem.h"
#include "colour/SwatchFace.h"
#include "save/GameData.h"

namespace tintora {

ColorPageColorItem::ColorPageColorItem(QWidget* parent, int i) : SwatchButton(parent), index(i) {
    preview = face;
    selected = ring;
    connect(this, &QAbstractButton::clicked, this, [this] { OnTap(); });
}

void ColorPageColorItem::SetData(const std::shared_ptr<tintora::ColorConfig>& c, ColorPageItem* r) {
    config = c;
    row = r;
    setVisible(static_cast<bool>(c));
    if (c && c->texture) {
        preview->SetTexture(c->texture);
        preview->SetColor(Color::White());
    } else {
        preview->SetTexture({});
        preview->SetColor(c ? c->color : Color::Clear());
    }
    NameAfter(c ? c->color : Color::Clear(), c && c->texture);
    // Comes last because the marker depends on the row and its palette, set above.
    RefreshMarker();
}

void ColorPageColorItem::RefreshMarker() {
    if (!selected)
        return;
    const auto pack = row ? row->GetColorPack() : nullptr;
    const GameData& gameData = GameData::I();
    // Both parts must match, since the same slot number occurs in other palettes too. Without a
    // row or palette the marker is hidden.
    selected->setVisible(pack && gameData.IndexOnColorPack() == index &&
                         gameData.CurrentColorPackId() == pack->packId);
}

void ColorPageColorItem::OnTap() {
    // An empty slot of a custom palette paints nothing: it is no colour to choose.
    if (!config || !row || GameData::IsSameSwatch(*config, ColorConfig{}))
        return;
    // With no host only the lightness slider's update is skipped; the row still gets the choice.
    if (auto host = ColorMenuHost::Current())
        host->UpdateGradientGenerator(config->color);
    row->OnColorSelected(*this);
}

} // namespace tintora
