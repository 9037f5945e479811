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

std::string SaveManager::ReadRecordText(const std::string& path) {
    if (!FileUtil::Exists(path))
        return {};
    QByteArray bytes;
    std::string reason;
    if (FileUtil::ReadFile(path, bytes, &reason)) {
        std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        nlohmann::json doc;
        if (JsonHelper::ParseObject(text, doc, &reason))
            return text;
        if (bytes.isEmpty())
            reason = "empty file";
    }
    // Never let the next save overwrite the only copy of what the user had.
    const std::string aside = FileUtil::SetAside(path);
    Log::Error("Save file " + path + " is damaged (" + reason + "); " +
               (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside) +
               "; loading defaults");
    return {};
}

void SaveManager::Load() {
    const bool hasFolder = CheckSaveFolder();
    // A copy: a record's SetData may register another record (loaded at the next Load).
    const auto saves = _saves;
    for (const auto& weak : saves) {
        auto save = weak.lock();
        if (!save)
            continue;
        const std::string path = FileUtil::Join(saveFolder, save->SaveId());
        const std::string text = hasFolder ? ReadRecordText(path) : std::string();
        if (text.empty()) {
            save->SetData(text);
        } else {
            try {
                save->SetData(text);
            } catch (const std::exception& e) {
                // A JSON object the record could not take: treated like a damaged file.
                const std::string aside = FileUtil::SetAside(path);
                Log::Error("Save file " + path + " cannot be loaded (" + e.what() + "); kept as " + aside +
                           "; loading defaults");
                save->SetData(std::string());
            }
        }
        save->SetIsLoaded(true);
    }
}

void SaveManager::Save() {
    if (!CheckSaveFolder())
        return;
    const auto saves = _saves;
    for (const auto& weak : saves) {
        auto save = weak.lock();
        if (!save || !save->ShouldSave())
            continue;
        const std::string path = FileUtil::Join(saveFolder, save->SaveId());
        if (!SaveFile(path, JsonHelper::Dump(save->GetData())))
            return;
    }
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
