/*
 * Answers reads from a map in memory and mirrors that whole map to a JSON file. Construction fills
 * the map through Load; a setter changes the map first and then calls Changed, which rewrites the
 * file through Save. When a write fails the new value stays in the map, so memory can be ahead of
 * the file until a later save succeeds.
 */
#include "engine/core/Preferences.h"

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace tintora {

namespace {
// File form: {"<key>": {"int": 1}} / {"float": 0.5} / {"string": "x"}: the type is kept so a
// float that happens to be whole does not come back as an int.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
} // namespace

Preferences::Preferences(std::string path) : filePath(std::move(path)) {
    Load();
}

void Preferences::Load() {
    // A missing file is not an error: the store starts empty and nothing is logged.
    if (filePath.empty() || !FileUtil::Exists(filePath))
        return;
    QByteArray bytes;
    std::string error;
    if (!FileUtil::ReadFile(filePath, bytes, &error)) {
        Log::Error("Preferences: cannot read " + filePath + ": " + error);
        return;
    }
    try {
        const auto doc = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
        if (!doc.is_object())
            throw std::runtime_error("top level is not an object");
        // Entries collect in a local map and move into values only after the last one passed, so a
        // bad entry never leaves a half-loaded store.
        std::map<std::string, Value> loaded;
        for (const auto& [key, entry] : doc.items()) {
            // Exactly one member, so the type is never ambiguous: {"int": 1, "float": 2} rejects
            // the file.
            if (!entry.is_object() || entry.size() != 1)
                throw std::runtime_error("bad entry for key " + key);
            // An "int" entry must be written as an integer, so 1.0 is refused, while the float
            // branch takes any number: {"float": 2} loads as 2.0f.
            if (entry.contains(kInt) && entry[kInt].is_number_integer())
                loaded[key] = entry[kInt].get<int>();
            else if (entry.contains(kFloat) && entry[kFloat].is_number())
                loaded[key] = entry[kFloat].get<float>();
            else if (entry.contains(kString) && entry[kString].is_string())
                loaded[key] = entry[kString].get<std::string>();
            else
                throw std::runtime_error("bad value for key " + key);
        }
        values = std::move(loaded);
    } catch (const std::exception& e) {
        // Moving the damaged file away keeps the next Save from overwriting it. This runs before
        // the log call because the message names the new path; an empty result is reported as a
        // failed rename.
        const std::string aside = FileUtil::SetAside(filePath);
        Log::Error("Preferences: invalid file " + filePath + " (" + e.what() + "), kept as " +
                   (aside.empty() ? std::string("<rename failed>") : aside) + "; starting empty");
        values.clear();
    }
}

bool Preferences::Save() {
    if (filePath.empty())
        return true;
    // Starts as an object, not the default null: an empty map would otherwise be written as
    // "null", which Load rejects.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // The double braces make a one-member object: a float 0.5 under "volume" is written as
        // {"volume": {"float": 0.5}}.
        if (const int* i = std::get_if<int>(&value))
            doc[key] = {{kInt, *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = {{kFloat, *f}};
        else
            doc[key] = {{kString, std::get<std::string>(value)}};
    }
    const std::string text = doc.dump(1);
    std::string error;
    if (!FileUtil::WriteFileAtomically(filePath, QByteArray::fromStdString(text), &error)) {
        Log::Error("Preferences: cannot write " + filePath + ": " + error);
        return false;
    }
    return true;
}

void Preferences::Changed() {
    // The result can be dropped because Save logs its own write failure.
    Save();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    // get_if gives null when the key holds another type, so a stored float is not converted but
    // reads as the default.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end())
        return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    values[key] = value;
    Changed();
}

void Preferences::SetFloat(const std::string& key, float value) {
    values[key] = value;
    Changed();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    Changed();
}

bool Preferences::HasKey(const std::string& key) const {
    return values.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    // erase returns the number of entries removed, so deleting an absent key writes nothing.
    if (values.erase(key))
        Changed();
}

void Preferences::DeleteAll() {
    values.clear();
    Changed();
}

} // namespace tintora
