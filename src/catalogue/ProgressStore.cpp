/*
 * Keeps a small JSON record per painting, with a cache in the app context in front of it. Get
 * fills the cache on the first request; Remember and Forget replace the entry before raising
 * Changed, so a listener that calls Get sees the new state. WriteFile leaves the cache alone, so
 * Remember must follow a save or Get goes on giving its earlier answer.
 */
#include "catalogue/ProgressStore.h"

#include "catalogue/DrawingFolder.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace tintora {

namespace {
struct ProgressCache {
    // Read or remembered this run; an empty entry is a file looked for and not found.
    std::map<std::string, std::optional<PictureProgress>> known;
    Event<const std::string&> changed;
};

ProgressCache& Cache() {
    return AppContext::Current().Slot<ProgressCache>();
}
} // namespace

std::string ProgressStore::FileFor(const std::string& drawingFolder, const std::string& textureName) {
    if (drawingFolder.empty() || !DrawingFolder::IsSafeName(textureName))
        return {};
    return FileUtil::Join(drawingFolder, textureName + Suffix);
}

QByteArray ProgressStore::Encode(const PictureProgress& progress) {
    QJsonObject o;
    o["regions"] = progress.regions;
    o["painted"] = progress.painted;
    o["finished"] = progress.finished;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<PictureProgress> ProgressStore::Parse(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // Types are checked first because toBool would quietly read a missing "finished" as false.
    if (!o["regions"].isDouble() || !o["painted"].isDouble() || !o["finished"].isBool())
        return std::nullopt;
    PictureProgress p{o["regions"].toInt(-1), o["painted"].toInt(-1), o["finished"].toBool()};
    // toInt(-1) turns a number that is not a whole int, such as 12.5, into -1, which is refused
    // here; 5 painted of 3 is refused too, while 0 of 0 passes.
    if (p.regions < 0 || p.painted < 0 || p.painted > p.regions)
        return std::nullopt;
    return p;
}

bool ProgressStore::WriteFile(const std::string& path, const PictureProgress& progress, std::string* error) {
    // FileFor gives an empty path for an unsafe name or no folder.
    if (path.empty()) {
        if (error)
            *error = "no file for the progress";
        return false;
    }
    return FileUtil::WriteFileAtomically(path, Encode(progress), error);
}

std::optional<PictureProgress> ProgressStore::Get(const std::string& textureName) {
    auto& known = Cache().known;
    if (auto it = known.find(textureName); it != known.end())
        return it->second;
    std::optional<PictureProgress> found;
    const std::string file = FileFor(DrawingFolder::Path(), textureName);
    if (QByteArray text; !file.empty() && FileUtil::Exists(file) && FileUtil::ReadFile(file, text)) {
        found = Parse(text);
        if (!found)
            Log::Warning("Ignoring the unreadable progress file " + file);
    }
    // Absence is kept as well, so a file that appears later goes unseen until Remember is called.
    known[textureName] = found;
    return found;
}

void ProgressStore::Remember(const std::string& textureName, const PictureProgress& progress) {
    Cache().known[textureName] = progress;
    Cache().changed.Raise(textureName);
}

void ProgressStore::Forget(const std::string& textureName) {
    // An empty entry, not an erased one: if the file cannot be deleted, Get still answers none
    // instead of reading it back.
    Cache().known[textureName] = std::nullopt;
    const std::string file = FileFor(DrawingFolder::Path(), textureName);
    if (!file.empty() && FileUtil::Exists(file) && !QFile::remove(QString::fromStdString(file)))
        Log::Error("Cannot delete the progress file " + file);
    Cache().changed.Raise(textureName);
}

Event<const std::string&>& ProgressStore::Changed() {
    return Cache().changed;
}

} // namespace tintora
