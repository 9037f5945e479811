/*
 * Shows one colour slot as a swatch with a selection ring and an optional plus icon, and keeps the
 * shared ColorConfig behind it. SetData replaces that config and clears the plus. SetColor writes
 * through to the config, whereas UpdateColor changes only what is presented.
 */
#include "colour/NewPaletteColorItem.h"

#include "colour/SwatchFace.h"
#include "engine/ui/IconView.h"
#include "engine/ui/Theme.h"
#include "save/GameData.h"

#include <QResizeEvent>

namespace tintora {

NewPaletteColorItem::NewPaletteColorItem(QWidget* parent) : SwatchButton(parent) {
    img = face;
    selected = ring;
    plus = new IconView(this);
    plus->setAttribute(Qt::WA_TransparentForMouseEvents);
    plus->SetIcon("plus");
    plus->SetColor(Theme::Default().textSecondary);
    plus->hide();
}

void NewPaletteColorItem::resizeEvent(QResizeEvent* event) {
    SwatchButton::resizeEvent(event);
    const QRect square = Square();
    // The icon takes 36 percent of the square: 100 pixels give a 36-pixel icon.
    const int icon = square.width() * 36 / 100;
    plus->setGeometry(QRect(square.center() - QPoint(icon / 2, icon / 2), QSize(icon, icon)));
}

Color NewPaletteColorItem::DisplayColor(const Color& c) {
    // Alpha counts too: opaque black sums to 1, an all-zero colour to 0.
    const float length2 = c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a;
    return length2 < GameData::kSameColorTolerance ? Color::White() : c;
}

void NewPaletteColorItem::SetData(const std::shared_ptr<tintora::ColorConfig>& c) {
    config = c;
    // White for an empty swatch is display only; the config keeps its zeros.
    UpdateColor(DisplayColor(c ? c->color : Color::Clear()));
    SetPlus(false);
}

void NewPaletteColorItem::UpdateColor(const Color& color) {
    if (img)
        img->SetColor(color);
    NameAfter(color);
}

void NewPaletteColorItem::SetColor(const Color& color) {
    if (config)
        config->color = color;
    UpdateColor(color);
}

void NewPaletteColorItem::SetSelected(bool isSelected) {
    if (selected)
        selected->setVisible(isSelected);
}

void NewPaletteColorItem::SetPlus(bool isPlus) {
    if (plus)
        plus->setVisible(isPlus);
}

} // namespace tintora
