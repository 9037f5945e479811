#pragma once

#include "CellParser.h"
#include "SheetEnum.h"
#include "SheetError.h"
#include "SheetLog.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>

// The fields of record type T that a sheet can fill, by name: what run-time type information
// would give, written down once per record type. A header cell names a field exactly (letter
// case included); a record type lists its private fields too, through setters or a friend.
// Registering a name again replaces the earlier field.
//
// Each kind of field converts a (non-empty, carriage-return free) cell its own way:
// - Int, Float, Bool, String, Converted: the general conversion. A cell that does not convert
//   is logged as "<reason> - <cell>" and the field keeps its value (the fill puts the cell's
//   place in front, and fails instead when its reader is set to strict cells).
// - Colour: the same, for "#RRGGBB[AA]", "#RGB[A]" or a colour name.
// - Enum, the lists and the vectors: a cell that does not parse throws SheetError out of the
//   fill, so a broken sheet yields nothing rather than half its records.
// - AssetRef: matched and left alone; asset references are set by hand.
// - OtherList: a list of a type the sheet cannot build; logs the element type name, stores nothing.
// Lists take one element per line of the cell; empty lines are dropped from lists of texts
// only, in any other list they are an element that does not parse. Built once, then read-only; not
// thread-bound.
template <typename T> class FieldTable {
public:
    using Apply = std::function<void(T& record, const QString& cell, const SheetLog& log)>;

    FieldTable& Int(const QString& name, int T::*member) {
        return General(name, member, CellParser::ParseInt);
    }
    FieldTable& Float(const QString& name, float T::*member) {
        return General(name, member, CellParser::ParseFloat);
    }
    FieldTable& Bool(const QString& name, bool T::*member) {
        return General(name, member, CellParser::ParseBool);
    }
    FieldTable& String(const QString& name, QString T::*member) {
        return Add(name,
                   [member](T& record, const QString& cell, const SheetLog&) { record.*member = cell; });
    }
    // Any other single value: `convert` stores the value or throws SheetError to have it logged.
    FieldTable& Converted(const QString& name, std::function<void(T&, const QString&)> convert) {
        return Add(name, [convert](T& record, const QString& cell, const SheetLog& log) {
            try {
                convert(record, cell);
            } catch (const SheetError& error) {
                log.Warning(error.Message() + QStringLiteral(" - ") + SheetError::Shown(cell));
            }
        });
    }
    FieldTable& Colour(const QString& name, std::function<void(T&, std::array<float, 4>)> set) {
        return Converted(
            name, [set](T& record, const QString& cell) { set(record, CellParser::ParseHtmlColour(cell)); });
    }

    template <typename E> FieldTable& Enum(const QString& name, E T::*member, const SheetEnum& type) {
        return Add(name, [member, type](T& record, const QString& cell, const SheetLog&) {
            record.*member = static_cast<E>(type.Parse(cell));
        });
    }

    template <typename Container> FieldTable& IntList(const QString& name, Container T::*member) {
        return List(name, member, CellParser::ParseInt);
    }
    template <typename Container> FieldTable& FloatList(const QString& name, Container T::*member) {
        return List(name, member, CellParser::ParseFloat);
    }
    template <typename Container> FieldTable& BoolList(const QString& name, Container T::*member) {
        return List(name, member, CellParser::ParseBool);
    }
    template <typename Container> FieldTable& StringList(const QString& name, Container T::*member) {
        return Add(name, [member](T& record, const QString& cell, const SheetLog&) {
            Container values;
            CellParser::ForEachLine(cell, true, [&](const QString& part) { values.push_back(part); });
            record.*member = std::move(values);
        });
    }
    template <typename Container>
    FieldTable& EnumList(const QString& name, Container T::*member, const SheetEnum& type) {
        return Add(name, [member, type](T& record, const QString& cell, const SheetLog& log) {
            log.Info(type.TypeName());
            Container values;
            CellParser::ForEachLine(cell, false, [&](const QString& part) {
                values.push_back(static_cast<typename Container::value_type>(type.Parse(part)));
            });
            record.*member = std::move(values);
        });
    }
    FieldTable& OtherList(const QString& name, const QString& elementTypeName) {
        return Add(name,
                   [elementTypeName](T&, const QString&, const SheetLog& log) { log.Info(elementTypeName); });
    }

    FieldTable& Vector2(const QString& name, std::function<void(T&, std::array<float, 2>)> set) {
        return Vector<2>(name, std::move(set));
    }
    FieldTable& Vector3(const QString& name, std::function<void(T&, std::array<float, 3>)> set) {
        return Vector<3>(name, std::move(set));
    }

    FieldTable& AssetRef(const QString& name) {
        return Add(name, [](T&, const QString&, const SheetLog&) {});
    }

    // A field that converts its cell itself, and decides itself what a cell that does not
    // convert does (log it and keep the value, or throw SheetError out of the fill).
    FieldTable& Custom(const QString& name, Apply apply) { return Add(name, std::move(apply)); }

    // The field a header names, or nullptr when T has none of that name.
    const Apply* Find(const QString& name) const {
        const auto found = fields.constFind(name);
        return found == fields.constEnd() ? nullptr : &found.value();
    }

private:
    FieldTable& Add(const QString& name, Apply apply) {
        fields.insert(name, std::move(apply));
        return *this;
    }

    template <typename V, typename Parse>
    FieldTable& General(const QString& name, V T::*member, Parse parse) {
        return Converted(name,
                         [member, parse](T& record, const QString& cell) { record.*member = parse(cell); });
    }

    template <typename Container, typename Parse>
    FieldTable& List(const QString& name, Container T::*member, Parse parse) {
        return Add(name, [member, parse](T& record, const QString& cell, const SheetLog&) {
            Container values;
            CellParser::ForEachLine(cell, false, [&](const QString& part) { values.push_back(parse(part)); });
            record.*member = std::move(values);
        });
    }

    template <size_t N>
    FieldTable& Vector(const QString& name, std::function<void(T&, std::array<float, N>)> set) {
        return Add(name, [set](T& record, const QString& cell, const SheetLog&) {
            const QList<float> parts = CellParser::ParseVector(cell, static_cast<int>(N));
            std::array<float, N> value{};
            std::copy(parts.begin(), parts.end(), value.begin());
            set(record, value);
        });
    }

    QHash<QString, Apply> fields;
};
