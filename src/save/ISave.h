#pragma once
// ISave: a record that the save registry (SaveManager) keeps in one file, named by its
// save id, in the save folder. Main thread only.

#include <nlohmann/json.hpp>
#include <string>

namespace tintora {

class ISave {
public:
    virtual ~ISave() = default;

    // Registers this object with SaveManager under its own fixed save id.
    virtual void Registry() = 0;
    // The record as it is written to the file (see JsonHelper::RecordToJson).
    virtual nlohmann::ordered_json GetData() = 0;
    // Replaces the record from the file text; "" when there is no usable file, which builds a
    // fresh record with its defaults.
    virtual void SetData(const std::string& jsonData) = 0;

    // True once the record changed in this run; never cleared during a run.
    virtual bool ShouldSave() const = 0;
    virtual void SetShouldSave(bool value) = 0;
    // Set by the registry once SetData has run.
    virtual bool IsLoaded() const = 0;
    virtual void SetIsLoaded(bool value) = 0;
    // The record's file name; set by the registry at registration.
    virtual const std::string& SaveId() const = 0;
    virtual void SetSaveId(std::string value) = 0;
};

} // namespace tintora
