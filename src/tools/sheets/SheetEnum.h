#pragma once

#include <QList>
#include <QString>

#include <utility>

// What the sheet reader knows of one enumeration, standing in for run-time type information:
// its type name and its values by name and number. Immutable; cheap to copy.
class SheetEnum {
public:
    SheetEnum(QString typeName, QList<std::pair<QString, int>> values);

    const QString& TypeName() const { return typeName; }

    // A value's name (exact letter case) or its number, surrounding white space allowed.
    // A number that is not one of the values is refused: it would name no value of the type.
    // Throws SheetError when the text is neither.
    int Parse(const QString& text) const;

private:
    QString typeName;
    QList<std::pair<QString, int>> values;
};
