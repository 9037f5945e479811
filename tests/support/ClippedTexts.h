#pragma once
// The texts shown inside `root` that do not fit where they are drawn: a caption wider or
// higher than its box (a label's rectangle, a button's caption area), or a box that runs
// over the widget holding it (a badge spilling out of its tag). Each is named with its
// text and the sizes, for a failure message. Measured from what the control draws (its
// font and its text with its line breaks), not from how it chose them.

#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

namespace tintora::test {

namespace clipped_detail {

inline std::string Size(const QSizeF& s) {
    return std::to_string(static_cast<int>(s.width() + 0.5)) + "x" +
           std::to_string(static_cast<int>(s.height() + 0.5));
}

// `drawn` (in `w`'s coordinates) inside `box` and, once mapped, inside w's parent.
inline void Check(QWidget& w, const QString& text, const QRectF& box, const QRectF& drawn,
                  std::vector<std::string>& out) {
    const QRectF slack = box.adjusted(-1.0, -1.0, 1.0, 1.0);
    if (!slack.contains(drawn)) {
        out.push_back("\"" + text.toStdString() + "\" needs " + Size(drawn.size()) + " in " +
                      Size(box.size()) + " (" + w.metaObject()->className() + ")");
        return;
    }
    if (QWidget* parent = w.parentWidget()) {
        const QRectF inParent = drawn.translated(w.pos());
        if (!QRectF(parent->rect()).adjusted(-1.0, -1.0, 1.0, 1.0).contains(inParent))
            out.push_back("\"" + text.toStdString() + "\" runs out of its " +
                          parent->metaObject()->className() + " (" + Size(inParent.size()) + " at " +
                          std::to_string(int(inParent.x())) + "," + std::to_string(int(inParent.y())) +
                          " in " + Size(parent->size()) + ")");
    }
}

} // namespace clipped_detail

inline std::vector<std::string> ClippedTexts(QWidget& root) {
    using clipped_detail::Check;
    std::vector<std::string> out;
    auto shown = [&](QWidget* w) { return w->isVisibleTo(&root) && w->width() > 0 && w->height() > 0; };
    for (auto* label : root.findChildren<TextLabel*>()) {
        if (!shown(label) || label->Text().isEmpty())
            continue;
        const QRectF box = label->rect();
        const QRectF drawn = QFontMetricsF(label->DrawnFont())
                                 .boundingRect(box, static_cast<int>(label->Alignment()), label->DrawnText());
        Check(*label, label->Text(), box, drawn, out);
    }
    for (auto* button : root.findChildren<RoundButton*>()) {
        if (!shown(button) || button->Caption().isEmpty())
            continue;
        const QRectF box = button->CaptionRect();
        const QRectF drawn = QFontMetricsF(button->CaptionFont())
                                 .boundingRect(box, static_cast<int>(button->CaptionAlignment()),
                                               button->FittedCaption().text);
        Check(*button, button->Caption(), box, drawn, out);
        if (!QRectF(button->rect()).contains(box))
            out.push_back("\"" + button->Caption().toStdString() + "\": its caption area leaves the button");
    }
    // Qt's own text widgets, where a screen still uses them.
    for (auto* label : root.findChildren<QLabel*>()) {
        if (!shown(label) || label->text().isEmpty())
            continue;
        const QRectF box = label->contentsRect();
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        Check(*label, label->text(), box,
              QFontMetricsF(label->font()).boundingRect(box, flags, label->text()), out);
    }
    for (auto* button : root.findChildren<QAbstractButton*>()) {
        if (!shown(button) || button->text().isEmpty() || qobject_cast<RoundButton*>(button))
            continue;
        const QRectF box = button->rect();
        Check(*button, button->text(), box,
              QFontMetricsF(button->font()).boundingRect(box, Qt::AlignCenter, button->text()), out);
    }
    return out;
}

} // namespace tintora::test
