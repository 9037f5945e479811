/*
 * Writes JSON values as text and parses text back, turning the parser's exceptions into a false
 * result.
 */
#include "save/JsonHelper.h"

namespace tintora {

std::string JsonHelper::Dump(const nlohmann::ordered_json& value, bool prettyPrint) {
    // An indent of -1 puts everything on one line.
    return value.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonHelper::ParseObject(const std::string& text, nlohmann::json& out, std::string* error) {
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // parse errors, and numbers beyond a double's range (out_of_range)
        if (error)
            *error = e.what();
        return false;
    }
    // By now out holds the parsed value, even when it is refused here.
    if (!out.is_object()) {
        if (error)
            *error = std::string("a JSON ") + out.type_name() + ", not an object";
        return false;
    }
    return true;
}

} // namespace tintora
