#pragma once
// SaveManager: the registry of saved records. Each registered ISave lives in one file, named
// by its save id with no extension, in "<data folder>/SaveFolder". Load() reads every record
// once at start-up; Save() writes the changed ones, and runs by itself whenever the app is
// paused, resumed or quits (lifecycle notifications of the app context).
//
// Files are written crash-safe (temporary file in the same folder, flushed, renamed over the
// old one), so a crash leaves the old or the new record, never a torn one. A file that holds
// no JSON object (empty, truncated, binary, hand-damaged) is kept aside beside it under a new
// name, logged, and its record loads as on a fresh install. With no data folder (tests that
// build a bare context) nothing is read or written.
//
// One per app context (Singleton). Main thread only.

#include "base/Singleton.h"
#include "engine/core/Event.h"
#include "save/ISave.h"

#include <memory>
#include <string>
#include <vector>

namespace tintora {

class AppLifecycle;

class SaveManager : public Singleton<SaveManager> {
public:
    SaveManager();
    ~SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // Sets the object's save id and appends it; nothing is read here. Registering an object
    // twice adds it twice. The registry keeps no object alive.
    void Registry(const std::string& registryName, const std::shared_ptr<ISave>& saveData);
    // Every registered object, in registration order, gets its file's text (or "") through
    // SetData and is marked loaded.
    void Load();
    // Every registered object whose ShouldSave is set is written, in registration order. A
    // failed write ends the pass (logged); the objects after it are written at the next pass.
    void Save();

    // Writes `data` to `destination`, replacing the file crash-safe; false (logged) on failure.
    static bool SaveFile(const std::string& destination, const std::string& data);
    // The whole text of the file, or "" when there is none.
    static std::string GetFileContent(const std::string& destination);

    // The save folder's full path; empty until the first Load or Save, and when the app
    // context has no data folder.
    const std::string& SaveFolder() const { return saveFolder; }

private:
    // Fixes the folder on first use and creates it when missing; false when there is none.
    bool CheckSaveFolder();
    // The text SetData gets for a file: "" when missing or damaged (a damaged file is set aside).
    std::string ReadRecordText(const std::string& path);

    std::string saveFolder;
    std::vector<std::weak_ptr<ISave>> _saves;
    AppLifecycle* lifecycle = nullptr;
    Event<bool>::Token pauseToken = 0;
    Event<>::Token quitToken = 0;
};

} // namespace tintora
