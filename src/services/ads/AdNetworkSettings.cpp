/*
 * Fills the ad settings in layers: Load applies the bundled JSON and then an optional override to
 * the same record, so a later key wins and an absent one keeps its earlier value. ApplyJson parses
 * one text and passes a JsonFieldReader to the record's Fields, which pairs key names with fields;
 * nested records are read the same way.
 */
#include "services/ads/AdNetworkSettings.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace tintora {

namespace {

// Reads the keys a JSON object holds into a record's fields; other keys are ignored, and a
// value of the wrong type leaves its field as it was.
class JsonFieldReader {
public:
    explicit JsonFieldReader(const nlohmann::json& j) : json(j) {}
    template <class F> void operator()(const char* key, F& field) {
        auto it = json.find(key);
        if (it != json.end())
            Read(*it, field);
    }

private:
    // The field's type picks the branch at compile time. Bool has to come before the arithmetic
    // test, since it is an arithmetic type too and would otherwise accept only numbers.
    template <class F> static void Read(const nlohmann::json& j, F& field) {
        if constexpr (std::is_same_v<F, bool>) {
            if (j.is_boolean())
                field = j.get<bool>();
        } else if constexpr (std::is_arithmetic_v<F>) {
            if (j.is_number())
                field = j.get<F>();
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (j.is_string())
                field = j.get<std::string>();
        } else if (j.is_object()) {
            // A nested object is merged, not replaced: {"admob": {"banner": "x"}} changes
            // `admob.banner` and leaves the other `admob` fields alone.
            JsonFieldReader nested(j);
            field.Fields(nested);
        }
    }
    // A reference, so the parsed JSON must outlive the reader.
    const nlohmann::json& json;
};

} // namespace

bool AdNetworkSettings::ApplyJson(const std::string& text, std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value instead of throwing.
    // Success below means only that the text was an object, even if none of its keys were known.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error)
            *error = "not a JSON object";
        return false;
    }
    JsonFieldReader reader(json);
    Fields(reader);
    return true;
}

AdNetworkSettings AdNetworkSettings::Load(const std::string& overridePath) {
    AdNetworkSettings settings;
    std::string error;
    const std::string bundled =
        AppContext::Current().GetResources().Find("Configs/AdNetworkSettings", {".json"});
    QByteArray bytes;
    if (bundled.empty() || !FileUtil::ReadFile(bundled, bytes, &error))
        Log::Error("Ad network settings: Configs/AdNetworkSettings cannot be read");
    else if (!settings.ApplyJson(bytes.toStdString(), &error))
        Log::Error("Ad network settings: " + bundled + ": " + error);

    // The argument comes before the environment variable, which is read only when the argument is
    // empty. A failure with the bundled file does not stop the override from being applied.
    std::string path = overridePath;
    if (path.empty()) {
        if (const char* env = std::getenv("TINTORA_AD_SETTINGS"))
            path = env;
    }
    if (!path.empty()) {
        if (!FileUtil::ReadFile(path, bytes, &error))
            Log::Error("Ad network settings: cannot read " + path + ": " + error);
        else if (!settings.ApplyJson(bytes.toStdString(), &error))
            Log::Error("Ad network settings: " + path + ": " + error);
    }
    return settings;
}

} // namespace tintora
