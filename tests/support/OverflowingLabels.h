#pragma once
// The labels shown inside `root` whose text does not fit their rectangle at the size they
// draw at. Measured bold, the widest weight the screens use; a label high enough for two
// lines is taken to wrap (the screens wrap every such label), a lower one must fit on one.

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

#include <QFontMetricsF>
#include <QWidget>
#include <string>
#include <vector>

namespace tintora::test {

inline std::vector<std::string> Overflowing(QWidget& root) {
    std::vector<std::string> out;
    for (auto* label : root.findChildren<TextLabel*>()) {
        if (!label->isVisibleTo(&root) || label->Text().isEmpty())
            continue;
        const float ppu = RectTransform::PixelsPerUnit(label).y;
        const QFontMetricsF metrics(Theme::Default().Font(label->FittedFontSize(), ppu, QFont::Bold));
        const QRectF area = label->rect();
        const bool wraps = area.height() >= 2.0 * metrics.lineSpacing();
        const int flags = static_cast<int>(Qt::AlignCenter) | (wraps ? Qt::TextWordWrap : 0);
        const QRectF needed = metrics.boundingRect(area, flags, label->Text());
        if (needed.width() > area.width() + 1.0 || needed.height() > area.height() + 1.0)
            out.push_back("\"" + label->Text().toStdString() + "\" needs " +
                          std::to_string(int(needed.width())) + "x" + std::to_string(int(needed.height())) +
                          " in " + std::to_string(int(area.width())) + "x" +
                          std::to_string(int(area.height())));
    }
    return out;
}

} // namespace tintora::test
