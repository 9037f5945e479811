/*
 * Treats the JSON description as the record of a picture and the PNG as its attachment. Load finds
 * pictures by their descriptions, Add writes the description last, and Delete removes it first, so
 * a picture is listed only while its description is there. FileOf turns an id into a path for all
 * of them and returns an empty path when it refuses. NewId supplies ids that no picture or
 * painting file uses yet.
 */
#include "catalogue/MyPictures.h"

#include "catalogue/DrawingFolder.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace tintora {

namespace {
constexpr const char* kOutlineSuffix = ".png";
constexpr const char* kInfoSuffix = ".json";

// Ids can come from file names on disk, so the name check sits here, before a path is built. An
// empty result means no data folder or a refused id.
std::string FileOf(const std::string& id, const char* suffix) {
    const std::string folder = MyPictures::Folder();
    if (folder.empty() || !DrawingFolder::IsSafeName(id))
        return {};
    return FileUtil::Join(folder, id + suffix);
}

// An outline is usable when its header reads as an image; the pixels are read when shown.
bool OutlineReadable(const std::string& file) {
    QImageReader reader(QString::fromStdString(file));
    return reader.canRead() && reader.size().isValid() && !reader.size().isEmpty();
}

// An empty path or a missing file counts as removed, so a delete that failed halfway can simply be
// repeated.
bool Remove(const std::string& file, std::string* error) {
    if (file.empty() || !FileUtil::Exists(file))
        return true;
    QFile f(QString::fromStdString(file));
    if (f.remove())
        return true;
    if (error)
        *error = f.errorString().toStdString();
    return false;
}

// A fresh id: the time of the add and a counter for adds within one second, so that ids
// sort by age.
std::string NewId() {
    // UTC keeps the order of ids free of time zone and daylight saving changes.
    const std::string stamp =
        "mine-" + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    for (int n = 1;; ++n) {
        // The padding makes text order follow number order up to 99: "-02" sorts before "-10",
        // where "-2" would sort after it.
        std::string id = stamp + (n < 10 ? "-0" : "-") + std::to_string(n);
        // A leftover outline without a description also blocks its id. So does an existing
        // painting, which would otherwise appear as the new picture's own.
        if (!FileUtil::Exists(FileOf(id, kOutlineSuffix)) && !FileUtil::Exists(FileOf(id, kInfoSuffix)) &&
            !FileUtil::Exists(DrawingFolder::FileFor(id)))
            return id;
    }
}
} // namespace

std::string MyPictures::Folder() {
    const std::string& data = AppContext::Current().DataFolder();
    return data.empty() ? std::string() : FileUtil::Join(data, FolderName);
}

QByteArray MyPictures::Encode(const MyPicture& picture) {
    // The id is not written: the file name is its only source, and Parse gets it from the caller.
    QJsonObject o;
    o["name"] = QString::fromStdString(picture.name);
    o["kind"] = QString::fromStdString(picture.kind);
    o["detail"] = picture.detail;
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<MyPicture> MyPictures::Parse(const std::string& id, const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    // Qt reports every JSON number as a double, so this only proves that detail is a number. A
    // fraction such as 2.5 makes toInt return -1, which the range test below refuses.
    if (!o["name"].isString() || !o["kind"].isString() || !o["detail"].isDouble())
        return std::nullopt;
    MyPicture p{id, o["name"].toString().toStdString(), o["kind"].toString().toStdString(),
                o["detail"].toInt(-1)};
    // An empty name, another kind or a negative detail counts as damage, and Load then sets the
    // picture aside.
    if (p.name.empty() || (p.kind != "lineart" && p.kind != "photo") || p.detail < 0)
        return std::nullopt;
    return p;
}

std::vector<MyPicture> MyPictures::Load(std::vector<std::string>* setAside) {
    std::vector<MyPicture> out;
    const std::string folder = Folder();
    if (folder.empty())
        return out;
    QDir dir(QString::fromStdString(folder));
    // Oldest first: ids begin with the time of their add.
    std::vector<std::string> ids;
    // completeBaseName drops just the last suffix, so "a.b.json" gives the id "a.b". The filter
    // passes over files already set aside, as their names no longer end in ".json".
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files))
        ids.push_back(QFileInfo(name).completeBaseName().toStdString());
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids) {
        const std::string info = FileOf(id, kInfoSuffix);
        const std::string outline = FileOf(id, kOutlineSuffix);
        if (info.empty())
            continue;
        QByteArray text;
        std::optional<MyPicture> picture;
        // A failed read leaves picture empty and so takes the same path as a failed parse.
        if (FileUtil::ReadFile(info, text))
            picture = Parse(id, text);
        if (picture && OutlineReadable(outline)) {
            out.push_back(*picture);
            continue;
        }
        Log::Warning("Setting aside the damaged picture " + info);
        // The two files are moved independently: the outline may be the missing one, and a failure
        // on the first does not stop the second.
        for (const std::string& file : {info, outline}) {
            if (!FileUtil::Exists(file))
                continue;
            const std::string kept = FileUtil::SetAside(file);
            if (kept.empty())
                Log::Error("Cannot set aside " + file);
            else if (setAside)
                setAside->push_back(kept);
        }
    }
    return out;
}

std::optional<MyPicture> MyPictures::Add(const QByteArray& outlinePng, const std::string& name,
                                         const std::string& kind, int detail, std::string* error) {
    if (Folder().empty()) {
        if (error)
            *error = "no data folder";
        return std::nullopt;
    }
    // The detail is kept for photos only; any other kind stores 0 whatever the caller passed.
    MyPicture picture{NewId(), name, kind, kind == "photo" ? detail : 0};
    const std::string outline = FileOf(picture.id, kOutlineSuffix);
    if (!FileUtil::WriteFileAtomically(outline, outlinePng, error))
        return std::nullopt;
    if (!FileUtil::WriteFileAtomically(FileOf(picture.id, kInfoSuffix), Encode(picture), error)) {
        // No error pointer here, so that a failed removal cannot replace the reason the
        // description was not written.
        Remove(outline, nullptr);
        return std::nullopt;
    }
    return picture;
}

bool MyPictures::Rename(const std::string& id, const std::string& name, std::string* error) {
    const std::string info = FileOf(id, kInfoSuffix);
    QByteArray text;
    std::optional<MyPicture> picture;
    if (!info.empty() && FileUtil::ReadFile(info, text, error))
        picture = Parse(id, text);
    if (!picture) {
        // ReadFile may already have given the system's reason; this general text only fills the
        // gap when the file was read but did not parse.
        if (error && error->empty())
            *error = "the picture's description cannot be read";
        return false;
    }
    picture->name = name;
    return FileUtil::WriteFileAtomically(info, Encode(*picture), error);
}

bool MyPictures::Delete(const std::string& id, std::string* error) {
    const std::string info = FileOf(id, kInfoSuffix);
    if (info.empty()) {
        if (error)
            *error = "no such picture";
        return false;
    }
    // The order matters: if the description cannot be removed, the outline is left alone and the
    // picture stays whole. If only the outline fails, the result is false although the picture is
    // no longer listed.
    return Remove(info, error) && Remove(FileOf(id, kOutlineSuffix), error);
}

} // namespace tintora
