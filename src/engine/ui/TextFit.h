#pragma once
// TextFit: how a caption fits the box it is drawn in, the one routine every captioned
// control uses. A single-line caption first shrinks, from its font size down to its floor;
// when it still does not fit it goes onto two lines of about equal width; a wrapped text
// takes as many lines as its box holds. Short wrapped texts (up to three lines) are
// balanced too, so that no line is left with one word. Only when nothing fits at the floor
// does the text shrink further, so that it is never cut. Line breaks are at spaces, never
// before closing punctuation (French "réponse ?"); hard breaks in the text are kept. Pure
// measurement; main thread only (font metrics).

#include <QFont>
#include <QSizeF>
#include <QString>

namespace tintora {

class TextFit {
public:
    struct Request {
        QString text;
        QSizeF box;              // pixels
        float fontSize = 44.f;   // layout units
        float minFontSize = 0.f; // layout units; 0: DefaultFloor of the font size
        float pixelsPerUnit = 1.f;
        QFont::Weight weight = QFont::Normal;
        bool wrap = false; // any number of lines, as a paragraph
        Qt::Alignment alignment = Qt::AlignCenter;

        bool operator==(const Request&) const = default;
    };

    struct Result {
        QString text;         // the text with its line breaks, drawn without wrapping
        float fontSize = 0.f; // layout units
        QSizeF size;          // pixels the drawn text takes
        int lines = 0;
        bool fits = false; // false only when even the smallest size runs over
    };

    // The floor of a caption that names none, as a share of its font size.
    static constexpr float DefaultFloor = 0.7f;
    // How far under its floor a caption shrinks before it is given up as too long.
    static constexpr float LastResort = 0.5f;

    static Result Fit(const Request& request);
    // The flags to draw Result::text with in the box.
    static int DrawFlags(Qt::Alignment alignment);
};

} // namespace tintora
