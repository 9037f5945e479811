#include "save/SaveManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "save/JsonHelper.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <exception>

namespace tintora {

namespace {
constexpr const char* kSaveFolderName = "SaveFolder";
}

SaveManager::SaveManager() : lifecycle(&AppContext::Current().Lifecycle()) {
    // Both directions of a pause change save, as does quitting.
    pauseToken = lifecycle->OnPause.Subscribe([this](bool) { Save(); });
    quitToken = lifecycle->OnQuit.Subscribe([this] { Save(); });
}

SaveManager::~SaveManager() {
    lifecycle->OnPause.Unsubscribe(pauseToken);
    lifecycle->OnQuit.Unsubscribe(quitToken);
}

void SaveManager::Registry(const std::string& registryName, const std::shared_ptr<ISave>& saveData) {
    if (!saveData)
        return;
    saveData->SetSaveId(registryName);
    _saves.push_back(saveData);
}

bool SaveManager::CheckSaveFolder() {
    if (saveFolder.empty()) {
        const std::string& dataFolder = AppContext::Current().DataFolder();
        if (dataFolder.empty())
            return false;
        saveFolder = FileUtil::Join(dataFolder, kSaveFolderName);
    }
    if (!QDir().mkpath(QString::fromStdString(saveFolder)))
        Log::Error("Cannot create the save folder " + saveFolder);
    return true;
}

namespace {
// Reads a record file and hands it to the object: true when the text is a JSON object that
// SetData took; else false with the reason.
bool TakeFile(ISave& save, const std::string& path, std::string& text, std::string& reason) {
    QByteArray bytes;
    if (!FileUtil::ReadFile(path, bytes, &reason))
        return false;
    if (bytes.isEmpty()) {
        reason = "empty file";
        return false;
    }
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    nlohmann::json doc;
    if (!JsonHelper::ParseObject(text, doc, &reason))
        return false;
    try {
        save.SetData(text);
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    return true;
}

// Moves a damaged file out of the way and says where it went, for the log.
std::string KeepAside(const std::string& path) {
    // Never let a later save overwrite the only copy of what the user had.
    const std::string aside = FileUtil::SetAside(path);
    return aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside;
}
} // namespace

void SaveManager::LoadRecord(ISave& save) {
    RecordState& state = records[save.SaveId()];
    const std::string path = FileUtil::Join(saveFolder, save.SaveId());
    std::string text;
    std::string reason;
    if (!FileUtil::Exists(path)) {
        save.SetData(std::string());
        state = {RecordSource::Fresh, {}};
        return;
    }
    if (TakeFile(save, path, text, reason)) {
        state = {RecordSource::File, text};
        return;
    }
    std::string message = "Save file " + path + " is damaged (" + reason + "); " + KeepAside(path);
    const std::string previous = path + PreviousSuffix;
    if (FileUtil::Exists(previous)) {
        if (TakeFile(save, previous, text, reason)) {
            state = {RecordSource::Previous, text};
            Log::Error(message + "; loading its last good copy " + previous);
            return;
        }
        message += "; its last good copy is damaged too (" + reason + "), " + KeepAside(previous);
    } else {
        message += "; there is no last good copy";
    }
    save.SetData(std::string());
    state = {RecordSource::Lost, {}};
    Log::Error(message + "; loading defaults");
}

void SaveManager::Load() {
    const bool hasFolder = CheckSaveFolder();
    // A copy: a record's SetData may register another record (loaded at the next Load).
    const auto saves = _saves;
    for (const auto& weak : saves) {
        auto save = weak.lock();
        if (!save)
            continue;
        if (hasFolder) {
            LoadRecord(*save);
        } else {
            save->SetData(std::string());
            records[save->SaveId()] = {RecordSource::Fresh, {}};
        }
        save->SetIsLoaded(true);
    }
}

RecordSource SaveManager::SourceOf(const std::string& saveId) const {
    const auto it = records.find(saveId);
    return it == records.end() ? RecordSource::None : it->second.source;
}

bool SaveManager::Save() {
    if (!CheckSaveFolder())
        return false;
    const auto saves = _saves;
    for (const auto& weak : saves) {
        auto save = weak.lock();
        if (!save || !save->ShouldSave())
            continue;
        const std::string path = FileUtil::Join(saveFolder, save->SaveId());
        const std::string text = JsonHelper::Dump(save->GetData());
        if (!SaveFile(path, text))
            return false;
        KeepPrevious(save->SaveId(), text);
    }
    return true;
}

void SaveManager::KeepPrevious(const std::string& saveId, const std::string& written) {
    RecordState& state = records[saveId];
    // Only now, with the new file safely in place, may the copy one save back be replaced: a
    // crash before this leaves the older copy, never none. A failed copy is logged by
    // SaveFile; the record itself is safe.
    if (!state.lastGood.empty() && state.lastGood != written)
        SaveFile(FileUtil::Join(saveFolder, saveId + PreviousSuffix), state.lastGood);
    state.lastGood = written;
}

bool SaveManager::SaveFile(const std::string& destination, const std::string& data) {
    std::string error;
    if (FileUtil::WriteFileAtomically(destination,
                                      QByteArray(data.data(), static_cast<qsizetype>(data.size())), &error))
        return true;
    Log::Error("Cannot write " + destination + ": " + error);
    return false;
}

std::string SaveManager::GetFileContent(const std::string& destination) {
    QByteArray bytes;
    if (!FileUtil::ReadFile(destination, bytes))
        return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace tintora
