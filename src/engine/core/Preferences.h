#pragma once
// Key-value preference store (int, float, string; has, delete), persisted as one JSON file
// under the data folder. A key holds one value of one type: setting another type replaces
// it, and reading with the wrong type gives the default. Every change is written at once,
// crash-safe; a store without a file stays in memory. A damaged file is set aside, logged,
// and the store starts empty. Main thread only.

#include <map>
#include <string>
#include <variant>

namespace tintora {

class Preferences {
public:
    Preferences() = default;
    // Loads the file when it exists; empty path = memory only.
    explicit Preferences(std::string filePath);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes now (changes are already written; kept for callers that flush explicitly).
    bool Save();

    const std::string& FilePath() const { return filePath; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Changed();

    std::string filePath;
    std::map<std::string, Value> values;
};

} // namespace tintora
