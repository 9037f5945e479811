#pragma once

#include <QString>

#include <stdexcept>

// A cell that cannot be turned into its field's value, or a table that cannot be read.
// Thrown by the cell parsers; the general conversion of a single value catches it and logs,
// every other conversion lets it reach the caller of the fill, which then gets no records.
// The fill puts the cell's place in front of a parser's reason and its text after it.
class SheetError : public std::runtime_error {
public:
    explicit SheetError(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }

    // A cell's text as an error shows it: on one line, a line feed written as "\n".
    static QString Shown(const QString& cell) {
        QString shown = cell;
        return shown.replace(u'\n', QLatin1String("\\n"));
    }
};
