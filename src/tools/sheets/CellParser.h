#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// Turns one cell's text into a value. Every parser throws SheetError with a short English
// message when the text is not a value of its kind; what happens then (logged and skipped,
// or passed to the caller) is the field's choice (see FieldTable). Pure functions.
class CellParser {
public:
    // Optional sign and decimal digits, surrounding white space allowed; must fit 32 bits.
    static int ParseInt(const QString& text);
    // Decimal number with optional fraction and exponent, surrounding white space allowed; must be
    // a finite float. The decimal mark is always '.', whatever the machine's locale.
    static float ParseFloat(const QString& text);
    // "true" or "false" in any letter case, surrounding white space allowed.
    static bool ParseBool(const QString& text);
    // The parts of a list cell: split at line feeds, empty parts kept.
    static QStringList SplitList(const QString& text);
    // Calls `take` with each part of a list cell in order, empty parts too unless `dropEmpty`
    // (lists of texts skip them; in a list of numbers an empty line is an error). A SheetError
    // from `take` comes out with "line <n>: " in front of its reason.
    static void ForEachLine(const QString& text, bool dropEmpty,
                            const std::function<void(const QString&)>& take);
    // "(x, y[, z])": parentheses removed, split at commas, the first `count` parts read as floats;
    // parts beyond `count` are ignored, fewer is an error.
    static QList<float> ParseVector(const QString& text, int count);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; red, green, blue, alpha from 0 to 1.
    static std::array<float, 4> ParseHtmlColour(const QString& text);
};
