#pragma once

#include "AssetJson.h"
#include "FieldsTable.h"

#include "base/JsonCodec.h"
#include "tools/sheets/ReadGoogleSheet.h"

#include <QStringList>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace sheets_binding {

// The text an author reads in a notes row for a column of type U.
template <class U> std::string ColumnHint() {
    if constexpr (IsStdVector<U>::value) {
        return ColumnHint<typename U::value_type>() + ", one a line";
    } else if constexpr (std::is_same_v<U, bool>) {
        return "true or false";
    } else if constexpr (std::is_enum_v<U>) {
        return "name or number";
    } else if constexpr (std::is_integral_v<U>) {
        return "whole number";
    } else if constexpr (std::is_same_v<U, float>) {
        return "number";
    } else if constexpr (std::is_same_v<U, tintora::Color>) {
        return "#RRGGBB";
    } else {
        return "text";
    }
}

// A field's value as an asset holds it; colours as "#RRGGBB[AA]", the way authors write them.
template <class U> AssetJson::Json ColumnJson(const U& field) {
    if constexpr (std::is_same_v<U, tintora::Color>) {
        return AssetJson::HexColour(field);
    } else if constexpr (IsStdVector<U>::value) {
        AssetJson::Json values = AssetJson::Json::array();
        for (const auto& value : field) {
            values.push_back(ColumnJson(value));
        }
        return values;
    } else {
        return tintora::JsonCodec::Write(field, tintora::JsonForm::Asset);
    }
}

// An asset value as the cell of a column of type U: lists one element a line, colours as
// "#RRGGBB[AA]", texts as they stand, other values as their JSON text.
template <class U> QString ColumnCell(const AssetJson::Json& value) {
    if constexpr (IsStdVector<U>::value) {
        if (value.is_array()) {
            QStringList lines;
            for (const AssetJson::Json& item : value) {
                lines.append(ColumnCell<typename U::value_type>(item));
            }
            return lines.join(u'\n');
        }
    } else if constexpr (std::is_same_v<U, tintora::Color>) {
        tintora::Color colour;
        if (!value.is_null() && tintora::JsonCodec::ReadColor(value, colour, tintora::JsonForm::Asset)) {
            return QString::fromStdString(AssetJson::HexColour(colour));
        }
    }
    if (value.is_null()) {
        return {};
    }
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

} // namespace sheets_binding

// The sheet form of record type T, from its Fields() declaration: one column per field whose
// value a cell can hold (numbers, booleans, enumerations, texts, colours, and lists
// of those one a line). Image references, templates, JSON objects and nested records have no
// column: they are asset references, set by hand in the asset and kept from it on import. So
// are the fields named in `leftAlone` (a text that names an asset, like a brush's sound).
// Built once, then read-only; main thread (image references go through the app context).
template <class T> class RecordSheet {
public:
    using Json = AssetJson::Json;

    explicit RecordSheet(std::vector<std::string> leftAlone = {}) {
        T prototype;
        ColumnCollector collector{&leftAlone, &columns, &hints};
        prototype.Fields(collector);
        declared = DeclaredFieldNames<T>();
        fields = FieldTableFromFields<T>(columns);
    }

    // The columns, in declaration order.
    const std::vector<std::string>& Columns() const { return columns; }
    // Every declared field name, columns or not, in declaration order.
    const std::vector<std::string>& DeclaredKeys() const { return declared; }

    // The columns the header row names.
    std::vector<std::string> HeaderColumns(const ReadGoogleSheet::Table& table) const {
        std::vector<std::string> named;
        if (table.isEmpty()) {
            return named;
        }
        for (const ReadGoogleSheet::Cell& cell : table[0]) {
            const std::string name = cell.value_or(QString()).remove(u'\r').toStdString();
            if (std::find(columns.begin(), columns.end(), name) != columns.end() &&
                std::find(named.begin(), named.end(), name) == named.end()) {
                named.push_back(name);
            }
        }
        return named;
    }

    // Each record row as an object of the header's columns, values in the asset form (an empty
    // cell gives the field's default). Throws SheetError as the fill does.
    std::vector<Json> Records(const ReadGoogleSheet& reader, ReadGoogleSheet::Table& table) const {
        const std::vector<std::string> named = HeaderColumns(table);
        std::vector<Json> records;
        for (T& record : reader.FillTable(table, fields)) {
            Json object = Json::object();
            ColumnWriter writer{&named, &object};
            record.Fields(writer);
            records.push_back(std::move(object));
        }
        return records;
    }

    ReadGoogleSheet::Row HeaderRow() const { return Texts(columns); }
    // A type hint per column, for the notes row.
    ReadGoogleSheet::Row HintRow() const { return Texts(hints); }
    // An asset record's cells in column order; a key it lacks gives an empty cell.
    ReadGoogleSheet::Row Cells(const Json& record) const {
        T prototype;
        ReadGoogleSheet::Row cells;
        CellReader reader{&columns, &record, &cells};
        prototype.Fields(reader);
        return cells;
    }

private:
    static ReadGoogleSheet::Row Texts(const std::vector<std::string>& texts) {
        ReadGoogleSheet::Row row;
        for (const std::string& text : texts) {
            row.append(QString::fromStdString(text));
        }
        return row;
    }

    static bool Contains(const std::vector<std::string>& names, const char* key) {
        return std::find(names.begin(), names.end(), key) != names.end();
    }

    struct ColumnCollector {
        const std::vector<std::string>* leftAlone;
        std::vector<std::string>* columns;
        std::vector<std::string>* hints;
        template <class U> void operator()(const char* key, U&) {
            if (sheets_binding::IsColumnType<U>() && !Contains(*leftAlone, key)) {
                columns->emplace_back(key);
                hints->push_back(sheets_binding::ColumnHint<U>());
            }
        }
    };

    struct ColumnWriter {
        const std::vector<std::string>* named;
        Json* out;
        template <class U> void operator()(const char* key, U& field) {
            if constexpr (sheets_binding::IsColumnType<U>()) {
                if (Contains(*named, key)) {
                    (*out)[key] = sheets_binding::ColumnJson(field);
                }
            }
        }
    };

    struct CellReader {
        const std::vector<std::string>* columns;
        const Json* record;
        ReadGoogleSheet::Row* cells;
        template <class U> void operator()(const char* key, U&) {
            if constexpr (sheets_binding::IsColumnType<U>()) {
                if (Contains(*columns, key)) {
                    const auto found = record->find(key);
                    cells->append(found == record->end() ? QString() : sheets_binding::ColumnCell<U>(*found));
                }
            }
        }
    };

    std::vector<std::string> declared;
    std::vector<std::string> columns;
    std::vector<std::string> hints;
    FieldTable<T> fields;
};
