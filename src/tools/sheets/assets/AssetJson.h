#pragma once

#include "engine/gfx/Color.h"

#include <QByteArray>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The JSON side of writing a configuration asset from a sheet: reading the asset as it stands
// (key order kept), merging a record filled from a sheet into the asset's record of the same
// key, and writing the asset back in the layout the shipped assets use. Pure functions.
class AssetJson {
public:
    using Json = nlohmann::ordered_json;

    // The asset's object; empty text is a new, empty asset. Throws SheetError when the text is
    // not a JSON object, so that a damaged asset is never overwritten by an import.
    static Json Parse(const QByteArray& text);
    // Two-space indents; an array or object of plain values stays on one line when it fits in
    // 100 columns ({"color": "#E53935"}); a line feed at the end.
    static QByteArray Dump(const Json& asset);

    // A record rebuilt in declaration order: each declared key from `fromSheet` when it holds
    // it, else from `existing` (may be null) when that holds it; then the keys of `existing` that
    // are not declared, as they stand (an asset may carry keys this build does not know).
    static Json Merge(const Json& fromSheet, const Json* existing,
                      const std::vector<std::string>& declaredKeys);
    // The first object of the array `list` whose `key` equals `value`, or null.
    static const Json* FindByKey(const Json& list, const std::string& key, const Json& value);

    // "#RRGGBB", or "#RRGGBBAA" when the colour is not opaque; upper-case digits.
    static std::string HexColour(const tintora::Color& colour);
};
