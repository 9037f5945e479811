/*
 * Converts the text of a cell to numbers, truth values, colours or lists, and throws SheetError
 * for text that does not fit. The number parsers check the spelling with a pattern before Qt
 * converts it, then check the range. ParseVector reads its components through ParseFloat, and
 * ForEachLine splits with SplitList and passes each part to the caller's function, adding the line
 * number to any error.
 */
#include "CellParser.h"

#include "SheetError.h"

#include <QColor>
#include <QRegularExpression>

#include <cmath>
#include <limits>

int CellParser::ParseInt(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch()) {
        throw SheetError(QStringLiteral("Input is not a whole number"));
    }
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    // Going through 64 bits lets the range be tested before narrowing: 3000000000 converts but
    // exceeds 2147483647. A number too long even for 64 bits clears ok.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw SheetError(QStringLiteral("Value is out of range for a 32-bit integer"));
    }
    return static_cast<int>(value);
}

float CellParser::ParseFloat(const QString& text) {
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) {
        throw SheetError(QStringLiteral("Input is not a number"));
    }
    const double value = trimmed.toDouble();
    // A spelling such as 1e999 passes the pattern but has no finite value, and 1e39 is a valid
    // double too large for a float.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        throw SheetError(QStringLiteral("Value is out of range for a float"));
    }
    return static_cast<float>(value);
}

bool CellParser::ParseBool(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    throw SheetError(QStringLiteral("Input is not true or false"));
}

QStringList CellParser::SplitList(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

void CellParser::ForEachLine(const QString& text, bool dropEmpty,
                             const std::function<void(const QString&)>& take) {
    const QStringList parts = SplitList(text);
    for (qsizetype line = 0; line < parts.size(); ++line) {
        if (dropEmpty && parts[line].isEmpty()) {
            continue;
        }
        try {
            take(parts[line]);
        } catch (const SheetError& error) {
            // Both texts go in through one arg() call, so a "%1" inside the message is not taken
            // for a placeholder.
            throw SheetError(QStringLiteral("line %1: %2").arg(QString::number(line + 1), error.Message()));
        }
    }
}

QList<float> CellParser::ParseVector(const QString& text, int count) {
    QString inner = text;
    // Parentheses are removed wherever they stand and are not required, so "1, 2" reads like "(1,
    // 2)". Spaces around a component are left for ParseFloat to trim.
    inner.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QStringList parts = inner.split(QLatin1Char(','));
    if (parts.size() < count) {
        throw SheetError(QStringLiteral("Expected %1 components").arg(count));
    }
    QList<float> values;
    for (int i = 0; i < count; ++i) {
        values.append(ParseFloat(parts[i]));
    }
    return values;
}

std::array<float, 4> CellParser::ParseHtmlColour(const QString& text) {
    static const QRegularExpression hex(
        QStringLiteral("^#([0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (hex.match(text).hasMatch()) {
        const QString digits = text.mid(1);
        // Short forms stand for each digit doubled (#f80 is #ff8800).
        const int perChannel = digits.size() <= 4 ? 1 : 2;
        // Alpha starts at 1 and is overwritten only when the text has a fourth channel.
        std::array<float, 4> rgba{0.0f, 0.0f, 0.0f, 1.0f};
        // For #f80 the loop runs three times and reads ff, 88 and 00; for #f808 a fourth pass sets
        // alpha to 136 / 255, about 0.53.
        for (int channel = 0; channel * perChannel < digits.size(); ++channel) {
            QString part = digits.mid(channel * perChannel, perChannel);
            if (perChannel == 1) {
                part += part;
            }
            rgba[static_cast<size_t>(channel)] = static_cast<float>(part.toInt(nullptr, 16)) / 255.0f;
        }
        return rgba;
    }
    // QColor understands further '#' forms, such as three digits per channel; only names are let
    // through to it.
    if (!text.startsWith(QLatin1Char('#')) && QColor::isValidColorName(text)) {
        const QColor colour = QColor::fromString(text);
        return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
    }
    throw SheetError(QStringLiteral("Input is not a colour"));
}
