#include "SheetEnum.h"

#include "CellParser.h"
#include "SheetError.h"

SheetEnum::SheetEnum(QString typeName, QList<std::pair<QString, int>> values)
    : typeName(std::move(typeName)), values(std::move(values)) {}

int SheetEnum::Parse(const QString& text) const {
    const QString trimmed = text.trimmed();
    const auto notAValue = [&] {
        return SheetError(QStringLiteral("'%1' is not a value of %2").arg(text, typeName));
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
