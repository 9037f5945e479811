/*
 * Reads, merges, searches and writes the JSON of configuration assets. An importer parses the
 * existing asset, looks up old records with FindByKey, combines them with the sheet's through
 * Merge and hands the result to Dump, whose layout is made by the recursive Write. Key order
 * survives because the JSON type keeps insertion order.
 */
#include "AssetJson.h"

#include "tools/sheets/SheetError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The limit is inclusive: a value starting at column 40 may be 59 characters long, as 40 + 59 + 1
// for the comma is 100.
constexpr std::size_t kLineWidth = 100;

bool HoldsOnlyPlainValues(const AssetJson::Json& value) {
    return std::none_of(value.begin(), value.end(),
                        [](const AssetJson::Json& item) { return item.is_structured(); });
}

// Expects a value that passed HoldsOnlyPlainValues; a nested container would be dumped without the
// spaces used here.
std::string OneLine(const AssetJson::Json& value) {
    std::string line = value.is_array() ? "[" : "{";
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        line += first ? "" : ", ";
        first = false;
        // Asking an array iterator for its key throws, hence the test.
        if (value.is_object()) {
            line += AssetJson::Json(item.key()).dump() + ": ";
        }
        line += item->dump();
    }
    return line + (value.is_array() ? "]" : "}");
}

// `column` is where the value starts on its line, for the fit test.
void Write(const AssetJson::Json& value, std::size_t indent, std::size_t column, std::string& out) {
    // Empty containers end here too, as "[]" or "{}", so the code below has at least one item.
    if (!value.is_structured() || value.empty()) {
        out += value.dump();
        return;
    }
    if (HoldsOnlyPlainValues(value)) {
        const std::string line = OneLine(value);
        // The comma that may follow counts too.
        if (column + line.size() + 1 <= kLineWidth) {
            out += line;
            return;
        }
    }
    const std::string inner(indent + 2, ' ');
    out += value.is_array() ? "[\n" : "{\n";
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        out += first ? "" : ",\n";
        first = false;
        out += inner;
        // The key takes up part of the line: at indent 0, `"color": ` adds 9 to the 2 of the
        // indent, so the value starts at column 11.
        std::size_t start = inner.size();
        if (value.is_object()) {
            const std::string key = AssetJson::Json(item.key()).dump() + ": ";
            out += key;
            start += key.size();
        }
        Write(*item, indent + 2, start, out);
    }
    out += "\n" + std::string(indent, ' ') + (value.is_array() ? "]" : "}");
}

} // namespace

AssetJson::Json AssetJson::Parse(const QByteArray& text) {
    if (text.trimmed().isEmpty()) {
        return Json::object();
    }
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value and is
    // reported as a SheetError.
    Json asset = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (asset.is_discarded()) {
        throw SheetError(QStringLiteral("the asset is not valid JSON"));
    }
    if (!asset.is_object()) {
        throw SheetError(QStringLiteral("the asset is not a JSON object"));
    }
    return asset;
}

QByteArray AssetJson::Dump(const Json& asset) {
    std::string out;
    Write(asset, 0, 0, out);
    return QByteArray::fromStdString(out + "\n");
}

// With keys a, b declared, {b: 2} from the sheet and {x: 9, a: 1, b: 5} existing, the result is
// {a: 1, b: 2, x: 9}. A key that `fromSheet` holds but `declaredKeys` lacks is dropped.
AssetJson::Json AssetJson::Merge(const Json& fromSheet, const Json* existing,
                                 const std::vector<std::string>& declaredKeys) {
    Json merged = Json::object();
    for (const std::string& key : declaredKeys) {
        if (fromSheet.contains(key)) {
            merged[key] = fromSheet[key];
        } else if (existing != nullptr && existing->contains(key)) {
            merged[key] = (*existing)[key];
        }
    }
    if (existing != nullptr) {
        for (auto item = existing->begin(); item != existing->end(); ++item) {
            if (std::find(declaredKeys.begin(), declaredKeys.end(), item.key()) == declaredKeys.end()) {
                merged[item.key()] = item.value();
            }
        }
    }
    return merged;
}

// The result points into `list` and is good only while that list is neither changed nor destroyed.
// Values compare as JSON, so the text "1" does not match the number 1.
const AssetJson::Json* AssetJson::FindByKey(const Json& list, const std::string& key, const Json& value) {
    if (!list.is_array()) {
        return nullptr;
    }
    for (const Json& item : list) {
        if (item.is_object() && item.contains(key) && item[key] == value) {
            return &item;
        }
    }
    return nullptr;
}

std::string AssetJson::HexColour(const tintora::Color& colour) {
    const auto byte = [](float channel) {
        // Clamped, then rounded to the nearest: 0.5 gives 127.5, so 128, written "80".
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    char text[10];
    // Opacity is judged after rounding: an alpha of 0.999 becomes 255 and gets the short form.
    if (byte(colour.a) == 255) {
        std::snprintf(text, sizeof(text), "#%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b));
    } else {
        std::snprintf(text, sizeof(text), "#%02X%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b),
                      byte(colour.a));
    }
    return text;
}
