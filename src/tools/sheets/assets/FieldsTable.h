#pragma once
// Builds the sheet FieldTable of a record type from its Fields() visitor, so every record
// the app declares once can also be imported from a sheet. Each field converts a cell by
// its C++ type: numbers, booleans, enumerations (by name or number, see AppEnums.h), strings,
// colours, lists of those (one element per line of the cell; only a list of texts skips
// empty lines) and JSON objects (a brush's
// parameters, as JSON text). Image references and nested records are matched and left alone: they are set by
// hand in the asset, as with every sheet import.

#include "AppEnums.h"

#include "base/JsonCodec.h"
#include "engine/gfx/Color.h"
#include "tools/sheets/CellParser.h"
#include "tools/sheets/FieldTable.h"
#include "tools/sheets/ReadGoogleSheet.h"
#include "tools/sheets/SheetError.h"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace sheets_binding {

template <class U> struct IsStdVector : std::false_type {};
template <class E, class A> struct IsStdVector<std::vector<E, A>> : std::true_type {};

// A value a single cell holds: a number, a boolean, an enumeration, a text or a colour.
template <class U>
inline constexpr bool IsCellValue = std::is_integral_v<U> || std::is_same_v<U, float> || std::is_enum_v<U> ||
                                    std::is_same_v<U, std::string> || std::is_same_v<U, tintora::Color>;

// What a sheet column can fill: a cell value, or a list of them (one a line).
template <class U> constexpr bool IsColumnType() {
    if constexpr (IsStdVector<U>::value) {
        return IsCellValue<typename U::value_type>;
    } else {
        return IsCellValue<U>;
    }
}

template <class U> void AssignCell(U& field, const QString& cell) {
    if constexpr (std::is_same_v<U, bool>) {
        field = CellParser::ParseBool(cell);
    } else if constexpr (std::is_enum_v<U>) {
        field = static_cast<U>(AppEnum<U>().Parse(cell));
    } else if constexpr (std::is_integral_v<U>) {
        field = static_cast<U>(CellParser::ParseInt(cell));
    } else if constexpr (std::is_same_v<U, float>) {
        field = CellParser::ParseFloat(cell);
    } else if constexpr (std::is_same_v<U, std::string>) {
        field = cell.toStdString();
    } else if constexpr (std::is_same_v<U, tintora::Color>) {
        const auto c = CellParser::ParseHtmlColour(cell);
        field = tintora::Color(c[0], c[1], c[2], c[3]);
    } else if constexpr (std::is_same_v<U, nlohmann::json>) {
        nlohmann::json parsed = nlohmann::json::parse(cell.toStdString(), nullptr, false);
        if (parsed.is_discarded())
            throw SheetError(QStringLiteral("not valid JSON"));
        field = std::move(parsed);
    } else if constexpr (IsStdVector<U>::value) {
        using E = typename U::value_type;
        if constexpr (IsCellValue<E>) {
            // As in the sheet reader's own lists, only a list of texts skips empty lines.
            U values;
            CellParser::ForEachLine(cell, std::is_same_v<E, std::string>, [&](const QString& part) {
                E value{};
                AssignCell(value, part);
                values.push_back(value);
            });
            field = std::move(values);
        }
    }
    // Anything else (image references, nested records) is left as it is.
}

// Sets the one field called `name` of a record from a cell. A single value that does not
// convert is logged as "<reason> - <cell>" and the field keeps its value; a list or an
// enumeration that does not parse throws SheetError out of the fill, so that a broken sheet
// yields nothing rather than a record with its list silently emptied.
class CellVisitor {
public:
    CellVisitor(const std::string& fieldName, const QString& cellText, const SheetLog& sheetLog)
        : name(&fieldName), cell(&cellText), log(&sheetLog) {}
    template <class U> void operator()(const char* key, U& field) {
        if (done || *name != key) {
            return;
        }
        done = true;
        if constexpr (IsStdVector<U>::value || std::is_enum_v<U>) {
            AssignCell(field, *cell);
        } else {
            try {
                AssignCell(field, *cell);
            } catch (const SheetError& error) {
                log->Warning(error.Message() + QStringLiteral(" - ") + SheetError::Shown(*cell));
            }
        }
    }

private:
    const std::string* name;
    const QString* cell;
    const SheetLog* log;
    bool done = false;
};

class NameCollector {
public:
    template <class U> void operator()(const char* key, U&) { names.emplace_back(key); }
    std::vector<std::string> names;
};

} // namespace sheets_binding

// T's declared field names, in declaration order.
template <class T> std::vector<std::string> DeclaredFieldNames() {
    T prototype;
    sheets_binding::NameCollector collector;
    prototype.Fields(collector);
    return collector.names;
}

// The FieldTable of the fields of T called `names`.
template <class T> FieldTable<T> FieldTableFromFields(const std::vector<std::string>& names) {
    FieldTable<T> table;
    for (const std::string& name : names) {
        table.Custom(QString::fromStdString(name),
                     [name](T& record, const QString& cell, const SheetLog& log) {
                         sheets_binding::CellVisitor visitor(name, cell, log);
                         record.Fields(visitor);
                     });
    }
    return table;
}

// The FieldTable of T, from all of T's declared fields.
template <class T> FieldTable<T> FieldTableFromFields() {
    return FieldTableFromFields<T>(DeclaredFieldNames<T>());
}

// The table's records of type T as a JSON array in the configuration-asset form.
template <class T>
nlohmann::ordered_json ImportRecords(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table) {
    static const FieldTable<T> fields = FieldTableFromFields<T>();
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (T& record : reader.FillTable(table, fields))
        records.push_back(tintora::JsonCodec::WriteRecord(record, tintora::JsonForm::Asset));
    return records;
}
