/*
 * Converts brush settings to and from JSON by sending a visitor through Fields, so both directions
 * share one list of keys. Reading fills a copy, which replaces the caller's record only after
 * every field present and the blend mode have passed; a failed read leaves that record as it was.
 */
#include "engine/paint/DecalBrushSettings.h"

#include "engine/paint/DecalBlendMode.h"

namespace tintora {

namespace {

struct Reader {
    const nlohmann::json& json;
    std::string error;

    template <class T> void operator()(const char* key, T& field) {
        // After the first failure the remaining fields are skipped, so the error reported is the
        // first in Fields order. A missing key leaves the field's value alone.
        if (!error.empty() || !json.contains(key))
            return;
        const nlohmann::json& value = json.at(key);
        if constexpr (std::is_same_v<T, float>) {
            if (!value.is_number()) {
                error = std::string("\"") + key + "\" must be a number";
                return;
            }
            field = value.get<float>();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) {
                error = std::string("\"") + key + "\" must be true or false";
                return;
            }
            field = value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) {
                error = std::string("\"") + key + "\" must be a string";
                return;
            }
            field = value.get<std::string>();
        } else {
            // The length the field already has is the length required: a four-element colour
            // refuses [1, 0, 0].
            const std::size_t size = field.size();
            if (!value.is_array() || value.size() != size ||
                !std::all_of(value.begin(), value.end(),
                             [](const nlohmann::json& e) { return e.is_number(); })) {
                error =
                    std::string("\"") + key + "\" must be an array of " + std::to_string(size) + " numbers";
                return;
            }
            for (std::size_t i = 0; i < size; ++i)
                field[i] = value[i].get<float>();
        }
    }
};

struct Writer {
    nlohmann::json& json;
    template <class T> void operator()(const char* key, const T& field) { json[key] = field; }
};

} // namespace

bool DecalBrushSettings::FromJson(const nlohmann::json& json, DecalBrushSettings& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!json.is_object())
        return fail("brush settings must be an object");
    // Starting from the caller's record means that missing keys keep the values it held, which are
    // the defaults only if it was freshly made.
    DecalBrushSettings parsed = out;
    Reader reader{json, {}};
    parsed.Fields(reader);
    if (!reader.error.empty())
        return fail(reader.error);
    // The reader checks only that this is a string, so the name itself is tested here, before
    // anything is handed over.
    if (!ParseDecalBlendMode(parsed.blendMode))
        return fail("\"blendMode\" is not one of Normal, Erase, Multiply, Smudge: " + parsed.blendMode);
    out = std::move(parsed);
    return true;
}

// Not const because Fields, shared with the reader, is a non-const member.
nlohmann::json DecalBrushSettings::ToJson() {
    nlohmann::json json = nlohmann::json::object();
    Writer writer{json};
    Fields(writer);
    return json;
}

} // namespace tintora
