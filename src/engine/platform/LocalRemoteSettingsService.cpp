/*
 * Reads the settings file into a map of strings, reporting failure by the return value and an
 * error text.
 */
#include "engine/platform/LocalRemoteSettingsService.h"

#include "engine/core/FileUtil.h"

#include <nlohmann/json.hpp>

namespace tintora {

bool LocalRemoteSettingsService::ReadServer(std::map<std::string, std::string>& values, std::string& error) {
    QByteArray bytes;
    if (filePath.empty() || !FileUtil::ReadFile(filePath, bytes, &error)) {
        error = "cannot read remote settings file \"" + filePath + "\"" + (error.empty() ? "" : ": " + error);
        return false;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "remote settings file \"" + filePath + "\" is not a JSON object";
        return false;
    }
    // Cleared only after a good parse, so a failed read leaves the caller's values untouched.
    values.clear();
    // The number 5 becomes "5", and a nested object becomes its compact JSON text.
    for (const auto& [key, value] : json.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

} // namespace tintora
