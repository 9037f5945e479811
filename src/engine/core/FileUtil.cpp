#include "engine/core/FileUtil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tintora {

bool FileUtil::WriteFileAtomically(const std::string& path, const QByteArray& content, std::string* error) {
    const QString qpath = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(qpath).absolutePath());
    QSaveFile file(qpath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    if (file.write(content) != content.size() || !file.commit()) {
        if (error)
            *error = file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool FileUtil::ReadFile(const std::string& path, QByteArray& content, std::string* error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    return true;
}

std::string FileUtil::SetAside(const std::string& path) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    const QString target = QString::fromStdString(path) + ".broken-" + stamp;
    if (!QFile::rename(QString::fromStdString(path), target))
        return {};
    return target.toStdString();
}

bool FileUtil::Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

std::string FileUtil::Join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace tintora
