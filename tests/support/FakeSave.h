#pragma once
// FakeSave: a saved record for tests of the save registry. It keeps every text SetData got,
// counts the passes that wrote it (each GetData is one), and writes {"payload": payload}
// while `dirty` is set.

#include "save/ISave.h"

#include <string>
#include <utility>
#include <vector>

namespace tintora::test {

class FakeSave : public ISave {
public:
    std::vector<std::string> received;
    int writes = 0;
    std::string payload = "v";
    bool dirty = false;

    void Registry() override {}
    nlohmann::ordered_json GetData() override {
        ++writes;
        return {{"payload", payload}};
    }
    void SetData(const std::string& jsonData) override { received.push_back(jsonData); }
    bool ShouldSave() const override { return dirty; }
    void SetShouldSave(bool value) override { dirty = value; }
    bool IsLoaded() const override { return loaded; }
    void SetIsLoaded(bool value) override { loaded = value; }
    const std::string& SaveId() const override { return id; }
    void SetSaveId(std::string value) override { id = std::move(value); }

private:
    bool loaded = false;
    std::string id;
};

} // namespace tintora::test
