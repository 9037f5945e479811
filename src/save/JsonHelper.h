#pragma once
// JSON text of saved records: compact (no spaces, no line breaks), keys in declaration order,
// the saved-record form of JsonCodec. Also arrays at the top level, carried as {"Item": [...]}
// by a Wrapper record. Nothing here throws on bad input. Main thread only (image references
// resolve through the current app context).

#include "base/JsonCodec.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tintora {

struct JsonHelper {
    template <class T> struct Wrapper {
        std::vector<T> Item;
        template <class V> void Fields(V& v) { v("Item", Item); }
    };

    // {"Item": array}, compact or indented by 4.
    template <class T> static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        Wrapper<T> wrapper;
        wrapper.Item = array;
        return Dump(JsonCodec::WriteRecord(wrapper, JsonForm::Record), prettyPrint);
    }
    // The "Item" array of such a text; empty when the text holds none.
    template <class T> static std::vector<T> FromJson(const std::string& json) {
        Wrapper<T> wrapper;
        nlohmann::json doc;
        if (ParseObject(json, doc))
            JsonCodec::ReadRecord(doc, wrapper, JsonForm::Record);
        return std::move(wrapper.Item);
    }

    // A record's compact text.
    template <class R> static std::string RecordToJson(const R& record) {
        return Dump(JsonCodec::WriteRecord(record, JsonForm::Record));
    }
    // Reads a record from text: fields missing from the text keep their values. False (record
    // untouched) when the text is not a JSON object.
    template <class R> static bool RecordFromJson(const std::string& text, R& record) {
        nlohmann::json doc;
        if (!ParseObject(text, doc))
            return false;
        return JsonCodec::ReadRecord(doc, record, JsonForm::Record);
    }

    // Compact text (indented by 4 when pretty); text that is not UTF-8 is written with
    // replacement characters rather than failing.
    static std::string Dump(const nlohmann::ordered_json& value, bool prettyPrint = false);
    // True when `text` is one JSON object (a record); otherwise *error says why.
    static bool ParseObject(const std::string& text, nlohmann::json& out, std::string* error = nullptr);
};

} // namespace tintora
