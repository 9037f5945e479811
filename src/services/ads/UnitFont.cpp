/*
 * Converts a font size in layout units to pixels and repeats this as the widget changes. Apply
 * hangs an event filter on the widget, and the filter calls Update on every resize or show.
 */
#include "services/ads/UnitFont.h"

#include "engine/ui/RectTransform.h"

#include <QEvent>
#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tintora {

void UnitFont::Apply(QWidget& widget, float units, bool bold) {
    auto* filter = new UnitFont(widget, units, bold); // a QObject child of the widget
    widget.installEventFilter(filter);
    filter->Update();
}

UnitFont::UnitFont(QWidget& w, float u, bool b) : QObject(&w), widget(&w), units(u), bold(b) {}

bool UnitFont::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        Update();
    // Returning false lets the widget handle the event as usual.
    return false;
}

void UnitFont::Update() {
    const float ppu = RectTransform::PixelsPerUnit(widget->parentWidget()).y;
    QFont font = widget->font();
    // At 0.5 pixels per unit, 64 units give 32 pixels. The minimum of 1 is needed because Qt
    // rejects a pixel size of 0.
    const int pixels = std::max(1, static_cast<int>(std::lround(units * ppu)));
    // Skips setFont when nothing changed, which avoids needless layout work on each resize.
    if (font.pixelSize() == pixels && font.bold() == bold)
        return;
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace tintora
