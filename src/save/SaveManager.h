#pragma once
// SaveManager: the registry of saved records. Each registered ISave lives in one file, named
// by its save id with no extension, in "<data folder>/SaveFolder". Load() reads every record
// once at start-up; Save() writes the changed ones, and runs by itself whenever the app is
// paused, resumed or quits (lifecycle notifications of the app context).
//
// Files are written crash-safe (temporary file in the same folder, flushed, renamed over the
// old one), so a crash leaves the old or the new record, never a torn one. Each record also
// keeps its last good copy, "<id>.previous": once a new file is safely in place, the content
// it replaced (the one loaded at start-up or written by the save before) becomes the copy.
// A file that holds no JSON object the record takes (empty, truncated, binary, hand-damaged)
// is kept aside beside it under a new name ("<id>.broken-<time>"), never overwritten, and the
// last good copy loads instead; when that is missing or damaged too (kept aside as well), the
// record loads as on a fresh install and SourceOf says it was lost. Each damaged load is one
// logged error. With no data folder (tests that build a bare context) nothing is read or
// written.
//
// One per app context (Singleton). Main thread only.

#include "base/Singleton.h"
#include "engine/core/Event.h"
#include "save/ISave.h"
#include "save/RecordSource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tintora {

class AppLifecycle;

class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* PreviousSuffix = ".previous";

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
    // True when every object that had to be written was.
    bool Save();
    // Where the record with this save id came from at the last Load.
    RecordSource SourceOf(const std::string& saveId) const;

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
    struct RecordState {
        RecordSource source = RecordSource::None;
        // What the record's file holds now, as far as this run knows: loaded or last written.
        std::string lastGood;
    };

    // Loads one object from its file, or its last good copy, or its defaults.
    void LoadRecord(ISave& save);
    // After a new file is in place: the content it replaced becomes the last good copy.
    void KeepPrevious(const std::string& saveId, const std::string& written);

    std::string saveFolder;
    std::map<std::string, RecordState> records;
    std::vector<std::weak_ptr<ISave>> _saves;
    AppLifecycle* lifecycle = nullptr;
    Event<bool>::Token pauseToken = 0;
    Event<>::Token quitToken = 0;
};

} // namespace tintora
