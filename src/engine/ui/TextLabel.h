#pragma once
// TextLabel: text drawn in layout units — the font size is in units of the canvas, so text
// scales with the layout. The text is either set directly or bound to a localisation term
// (SetTerm): then it is the term's translation, updated whenever the language changes.
// The text always fits its rectangle (TextFit): it shrinks down to its minimum font size,
// then takes two lines; a word-wrapped label takes as many as fit. Main thread only.

#include "engine/gfx/Color.h"
#include "engine/ui/TermBinding.h"
#include "engine/ui/TextFit.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <string>

namespace tintora {

class TextLabel : public QWidget {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    const QString& Text() const { return text; }
    // Plain text; ends a term binding.
    void SetText(const QString& value);
    void SetText(const std::string& value) { SetText(QString::fromStdString(value)); }
    // Binds the label to a localisation term; `fallback` is shown while the table has no
    // translation of it (empty: the term itself).
    void SetTerm(const std::string& term, const std::string& fallback = {});
    const std::string& Term() const { return binding.Term(); }

    void SetFontSize(float units);
    float FontSize() const { return fontSize; }
    // The floor the font shrinks to before the text goes onto two lines (0: TextFit's
    // default share of the font size).
    void SetMinFontSize(float units);
    void SetWeight(QFont::Weight value);
    void SetColor(const Color& value);
    const Color& GetColor() const { return color; }
    void SetAlignment(Qt::Alignment value);
    void SetWordWrap(bool value);

    // The font size, in units, the text is drawn at in the current rectangle.
    float FittedFontSize() const { return Fitted().fontSize; }
    // The text as drawn in the current rectangle, with its line breaks.
    QString DrawnText() const { return Fitted().text; }
    // The font the text is drawn with in the current rectangle.
    QFont DrawnFont() const;
    Qt::Alignment Alignment() const { return alignment; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TextFit::Result& Fitted() const;

    QString text;
    float fontSize = 44.f;
    float minFontSize = 0.f;
    QFont::Weight weight = QFont::Normal;
    Color color;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool wordWrap = false;
    TermBinding binding;
    mutable TextFit::Request fittedFor;
    mutable TextFit::Result fitted;
};

} // namespace tintora
