#include "SheetEnum.h"

#include "CellParser.h"
#include "SheetError.h"

#include <QStringList>

SheetEnum::SheetEnum(QString type, QList<std::pair<QString, int>> namedValues)
    : typeName(std::move(type)), values(std::move(namedValues)) {}

int SheetEnum::Parse(const QString& text) const {
    const QString trimmed = text.trimmed();
    const auto notAValue = [&] {
        QStringList names;
        for (const auto& value : values) {
            names.append(value.first);
        }
        return SheetError(QStringLiteral("Input is not a %1: one of %2, or its number")
                              .arg(typeName, names.join(QStringLiteral(", "))));
    };
    if (!trimmed.isEmpty() && (trimmed[0].isDigit() || trimmed[0] == u'+' || trimmed[0] == u'-')) {
        int number = 0;
        try {
            number = CellParser::ParseInt(trimmed);
        } catch (const SheetError&) {
            throw notAValue();
        }
        for (const auto& value : values) {
            if (value.second == number) {
                return number;
            }
        }
        throw notAValue();
    }
    for (const auto& value : values) {
        if (value.first == trimmed) {
            return value.second;
        }
    }
    throw notAValue();
}
